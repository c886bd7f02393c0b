#!/usr/bin/env bash
# Compiles the Windows-only code in syntax-only mode with the MinGW-w64
# compiler, against the Linux Qt headers (the compiler defines _WIN32, so Qt
# takes its Windows branches), and the icon resource with windres:
#   tools/windows-syntax-check.sh CXX QT_HEADERS UI_HEADERS [EXTRA_INCLUDES]
# EXTRA_INCLUDES: more header folders, separated by ";" (OpenCV's).
# A typo in a Q_OS_WIN branch or in a _win.cpp file fails here. Nothing is
# linked or run: see the README for what this does not prove.
set -euo pipefail
CXX="$1"
QT_HEADERS="$2"
UI_HEADERS="$3"
VELK_ROOT="$(cd "$(dirname "$0")/.." && pwd)"
cd "$VELK_ROOT"

includes=(-I"$QT_HEADERS")
for module in QtCore QtGui QtWidgets QtConcurrent QtMultimedia QtMultimediaWidgets; do
    includes+=(-I"$QT_HEADERS/$module")
done
for dir in . common device dialogs widgets config archive liveview app widgetkit camerafile settings analysis analysis/core analysis/view analysis/report; do
    includes+=(-I"$dir")
done
includes+=(-I"$UI_HEADERS")
IFS=';' read -r -a extra <<< "${4:-}"
for dir in "${extra[@]}"; do
    [ -n "$dir" ] && includes+=(-I"$dir")
done

# Every source with a Windows branch, and the Windows-only files.
mapfile -t files < <(
    { grep -l -E 'Q_OS_WIN|_WIN32' app/*.cpp device/*.cpp widgets/*.cpp config/*.cpp archive/*.cpp liveview/*.cpp \
          dialogs/*.cpp widgetkit/*.cpp camerafile/*.cpp analysis/*.cpp analysis/*/*.cpp 2>/dev/null || true
      ls app/*_win.cpp device/*_win.cpp widgets/*_win.cpp config/*_win.cpp archive/*_win.cpp liveview/*_win.cpp dialogs/*_win.cpp 2>/dev/null || true
    } | sort -u)
[ ${#files[@]} -gt 0 ] || { echo "no Windows sources found" >&2; exit 1; }

status=0
for file in "${files[@]}"; do
    # -w: Qt's Linux configuration draws dllimport warnings that say
    # nothing about our code.
    if "$CXX" -fsyntax-only -w -std=c++17 -DUNICODE -D_UNICODE -DWIN32 \
        -DQT_CORE_LIB -DQT_GUI_LIB -DQT_WIDGETS_LIB "${includes[@]}" "$file"; then
        echo "ok     $file"
    else
        echo "FAILED $file"
        status=1
    fi
done

WINDRES="${CXX%%g++*}windres"
if command -v "$WINDRES" >/dev/null; then
    out="$(mktemp)"
    if (cd resources/app && "$WINDRES" velk.rc -O coff -o "$out"); then
        echo "ok     resources/app/velk.rc"
    else
        echo "FAILED resources/app/velk.rc"
        status=1
    fi
    rm -f "$out"
fi
exit $status
