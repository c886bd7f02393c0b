#!/usr/bin/env bash
# Builds the Debian package from a built tree and checks it as a user would
# install it: its dependencies resolve on this system (apt-get --simulate),
# the desktop entry and metainfo inside it validate, and the programs of the
# unpacked package run with nothing of the build tree on any path.
#   tools/check-package.sh BUILD_DIR
set -euo pipefail
BUILD_DIR="$(cd "$1" && pwd)"
status=0
fail() { echo "FAILED: $*"; status=1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
(cd "$BUILD_DIR" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) || {
    cat "$work/cpack.log"
    echo "FAILED: cpack -G DEB"
    exit 1
}
deb="$(ls "$work"/out/velk-thermal_*_*.deb 2>/dev/null | head -1)"
[ -n "$deb" ] || { echo "FAILED: no velk-thermal_<version>_<arch>.deb"; exit 1; }
echo "built $(basename "$deb") ($(du -h "$deb" | cut -f1))"
dpkg-deb -f "$deb" Package Version Architecture Depends Suggests

# Dependencies resolve on this Debian (needs root for apt's lock).
if [ "$(id -u)" -eq 0 ]; then
    apt-get install --simulate "$deb" >"$work/apt.log" 2>&1 || { cat "$work/apt.log"; fail "apt-get install --simulate"; }
else
    echo "not root: apt-get install --simulate left out"
fi

root="$work/root"
dpkg -x "$deb" "$root"
for path in usr/bin/VELKThermalCamera usr/bin/thermal-inspect usr/lib/velk-thermal/libVELKCore.so \
    usr/lib/velk-thermal/zantranslation/main/Main_de.qm usr/share/applications/velk-thermal-camera.desktop \
    usr/share/metainfo/com.velk.ThermalCamera.metainfo.xml usr/share/icons/hicolor/256x256/apps/velk-thermal-camera.png \
    "usr/share/VELKThermalCamera/Software Manuals.pdf"; do
    [ -e "$root/$path" ] || fail "$path not in the package"
done
desktop-file-validate "$root/usr/share/applications/velk-thermal-camera.desktop" || fail "desktop entry"
appstreamcli validate --no-net "$root/usr/share/metainfo/com.velk.ThermalCamera.metainfo.xml" >/dev/null || fail "metainfo"
# No path of the build tree inside the programs' RPATH.
for elf in "$root"/usr/lib/velk-thermal/*; do
    [ -f "$elf" ] && file -b "$elf" | grep -q ELF || continue
    if readelf -d "$elf" | grep -E 'RPATH|RUNPATH' | grep -q "$BUILD_DIR"; then
        fail "$(basename "$elf") keeps the build tree in its RPATH"
    fi
done

# Run from elsewhere, with a clean environment and a HOME of its own.
run() {
    env -i HOME="$work/home" PATH=/usr/bin:/bin QT_QPA_PLATFORM=offscreen "$@"
}
mkdir -p "$work/home"
cd "$work"
run "$root/usr/bin/thermal-inspect" --help >"$work/help.txt" 2>&1 || { cat "$work/help.txt"; fail "thermal-inspect --help"; }
grep -q -- "--template" "$work/help.txt" || fail "thermal-inspect --help does not describe --template"
run "$root/usr/bin/VELKThermalCamera" --version >"$work/version.txt" 2>&1 || { cat "$work/version.txt"; fail "VELKThermalCamera --version"; }
grep -q "VELKThermalCamera" "$work/version.txt" || fail "VELKThermalCamera --version printed: $(cat "$work/version.txt")"
# The libraries resolve from the package's own folder, not the build.
if run env LD_DEBUG=libs "$root/usr/bin/thermal-inspect" --help 2>&1 | grep "calling init" | grep -q "$BUILD_DIR"; then
    fail "thermal-inspect loads a library from the build tree"
fi
[ $status -eq 0 ] && echo "package builds, installs (simulated) and runs"
exit $status
