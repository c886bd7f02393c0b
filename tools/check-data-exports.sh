#!/usr/bin/env bash
# Windows builds the program's library with every function exported by
# itself, but data is imported only where it is marked VELKCORE_EXPORT: a
# QObject class's staticMetaObject, static data members, globals. Fails when
# a header of the library declares such data without the mark.
set -euo pipefail
VELK_ROOT="$(cd "$(dirname "$0")/.." && pwd)"
cd "$VELK_ROOT"
status=0
for header in device/*.h dialogs/*.h widgets/*.h config/*.h archive/*.h liveview/*.h app/*.h; do
    case "$header" in
        common/velkcore_global.h) continue ;;
    esac
    objects=$(grep -c 'Q_OBJECT' "$header" || true)
    marked=$(grep -c -E '^(class|struct) VELKCORE_EXPORT ' "$header" || true)
    if [ "$objects" -gt "$marked" ]; then
        echo "$header: a QObject class without VELKCORE_EXPORT"
        status=1
    fi
    # Static data members (not constexpr) need their class marked.
    if grep -q -E '^\s+static (const )?[A-Za-z_:<>]+( const)? ?\*? ?(const )?[A-Za-z_]+;' "$header" \
        && [ "$marked" -eq 0 ]; then
        echo "$header: static data in a class without VELKCORE_EXPORT"
        status=1
    fi
    if grep -E '^extern ' "$header" | grep -v -q 'VELKCORE_EXPORT' ; then
        echo "$header: a global without VELKCORE_EXPORT"
        status=1
    fi
done
[ $status -eq 0 ] && echo "every data symbol of the library is marked for import"
exit $status
