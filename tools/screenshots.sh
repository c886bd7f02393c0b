#!/usr/bin/env bash
# Takes the screenshots of the four pages under Xvfb, on the demo pictures,
# in each interface language: English into OUTDIR (the README's and the
# manual's), German, French and Spanish into OUTDIR/de, /fr and /es (the
# manual's chapters):  tools/screenshots.sh [OUTDIR]   (default docs/screenshots)
set -euo pipefail
VELK_ROOT="$(cd "$(dirname "$0")/.." && pwd)"
source "$VELK_ROOT/tools/deps.sh"
velk_install_packages xvfb xauth
BUILD_DIR="${VELK_BUILD_DIR:-$VELK_ROOT/build}"
velk_build "$BUILD_DIR" screenshots makedemo translations
OUT="$(mkdir -p "${1:-$VELK_ROOT/docs/screenshots}" && cd "${1:-$VELK_ROOT/docs/screenshots}" && pwd)"
DEMO="$(mktemp -d /tmp/velk-shots-XXXXXX)"
trap 'rm -rf "$DEMO"' EXIT

shoot() {   # shoot LANGUAGE OUTDIR
    rm -rf "$DEMO/home" "$DEMO/camera"
    "$BUILD_DIR/bin/makedemo" "$DEMO/home" "$DEMO/camera" >/dev/null
    # Screenshots of widgets need no GL driver.
    export HOME="$DEMO/home" LANG=C.UTF-8 QT_XCB_GL_INTEGRATION=none
    unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME
    mkdir -p "$HOME/Documents/VELKThermal/SystemCON"
    printf '[setting]\nlanguage=%s\n' "$1" > "$HOME/Documents/VELKThermal/SystemCON/IniFormat.ini"
    local shot=(xvfb-run -a -s "-screen 0 1280x860x24" "$BUILD_DIR/bin/screenshots" "$2")
    # As root the camera folder becomes a volume of its own, so the archive
    # page shows the camera group as with a camera.
    local status=0
    velk_run_with_camera_volume "$DEMO/camera" "${shot[@]}" || status=$?
    if [ "$status" -eq 99 ]; then
        "${shot[@]}"
    elif [ "$status" -ne 0 ]; then
        return "$status"
    fi
}

shoot English "$OUT"
shoot German "$OUT/de"
shoot French "$OUT/fr"
shoot Spanish "$OUT/es"
