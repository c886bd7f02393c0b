#!/usr/bin/env bash
# Checks what the program gives the Linux desktop: the desktop entry and the
# AppStream metainfo pass their validators (where installed), and an install
# into a scratch prefix puts the entry, the metainfo, the icon at each size,
# the translations (Qt's own too) and the manual where the desktop and the
# program look for them:  tools/check-desktop-files.sh BUILD_DIR
set -euo pipefail
BUILD_DIR="$(cd "$1" && pwd)"
VELK_ROOT="$(cd "$(dirname "$0")/.." && pwd)"
status=0
fail() { echo "FAILED: $*"; status=1; }

if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$VELK_ROOT/resources/app/velk-thermal-camera.desktop" || fail "desktop entry"
else
    echo "desktop-file-validate not installed: desktop entry not validated"
fi
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net --strict "$VELK_ROOT/resources/app/com.velk.ThermalCamera.metainfo.xml" \
        || fail "metainfo"
else
    echo "appstreamcli not installed: metainfo not validated"
fi

prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
cmake --install "$BUILD_DIR" --prefix "$prefix" >/dev/null || fail "cmake --install"
share="$prefix/share"
[ -f "$share/applications/velk-thermal-camera.desktop" ] || fail "desktop entry not installed"
[ -f "$share/metainfo/com.velk.ThermalCamera.metainfo.xml" ] || fail "metainfo not installed"
for size in 48 64 128 256; do
    icon="$share/icons/hicolor/${size}x${size}/apps/velk-thermal-camera.png"
    if [ ! -f "$icon" ]; then
        fail "no ${size}px icon"
    elif ! file "$icon" | grep -q "PNG image data, $size x $size"; then
        fail "$icon is not $size x $size: $(file -b "$icon")"
    fi
done
for lang in de fr es; do
    [ -f "$prefix/lib/velk-thermal/zantranslation/qt/qtbase_$lang.qm" ] || fail "qtbase_$lang.qm not installed"
    [ -f "$prefix/lib/velk-thermal/zantranslation/main/Main_$lang.qm" ] || fail "Main_$lang.qm not installed"
done
[ -f "$share/VELKThermalCamera/Software Manuals.pdf" ] || fail "manual not installed"
# The programs on the PATH are links into the private folder.
for program in VELKThermalCamera thermal-inspect; do
    [ -x "$prefix/bin/$program" ] || fail "$program not on the PATH"
done
[ -f "$prefix/lib/velk-thermal/Software Manuals.pdf" ] || fail "manual not beside the program"
[ $status -eq 0 ] && echo "desktop files valid and installed"
exit $status
