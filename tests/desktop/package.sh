#!/usr/bin/env bash
# The .deb installs, the installed program runs and exits, and removing it leaves nothing.
# Needs root; skips (status 77) otherwise, and when a tolvane package is already installed.
TOLVANE=/usr/bin/tolvane
source "$(dirname "$0")/session.sh"
: "${BUILD_DIR:?the build tree with CPackConfig.cmake}"

if ((EUID != 0)); then
    echo "SKIP: installing packages needs root"
    exit 77
fi
if dpkg-query -W -f='${Status}' tolvane 2>/dev/null | grep -q 'install ok installed'; then
    echo "SKIP: a tolvane package is installed already; this test would remove it"
    exit 77
fi

cpack --config "$BUILD_DIR/CPackConfig.cmake" -B "$ARTIFACTS/package" >"$ARTIFACTS/cpack.log"
deb=$(ls "$ARTIFACTS"/package/tolvane_*.deb)
echo "package: $(basename "$deb"), $(stat -c %s "$deb") bytes"
dpkg-deb --field "$deb" Depends | sed 's/^/Depends: /'

cleanup_hooks+=("dpkg -r tolvane >/dev/null 2>&1")
dpkg -i "$deb" >"$ARTIFACTS/dpkg-install.log" || fail "dpkg -i: $(cat "$ARTIFACTS/dpkg-install.log")"
mapfile -t files < <(dpkg -L tolvane)
for expected in /usr/bin/tolvane /usr/share/applications/org.tolvane.Tolvane.desktop \
    /usr/share/metainfo/org.tolvane.Tolvane.metainfo.xml \
    /usr/share/icons/hicolor/scalable/apps/org.tolvane.Tolvane.svg \
    /usr/share/doc/tolvane/LICENSE /usr/share/doc/tolvane/OFL.txt; do
    [[ -f $expected ]] || fail "not installed: $expected"
done

start_session
start_tolvane
exit_tolvane

dpkg -r tolvane >"$ARTIFACTS/dpkg-remove.log" || fail "dpkg -r failed"
dpkg-query -W -f='${Status}' tolvane 2>/dev/null | grep -q 'install ok installed' \
    && fail "still installed after dpkg -r"
for file in "${files[@]}"; do
    [[ -f $file || -L $file ]] && fail "left behind: $file"
done
echo "PASS: installed ${#files[@]} paths, ran, exited and removed cleanly"
