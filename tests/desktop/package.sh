#!/usr/bin/env bash
# The .deb as a Debian maintainer checks it: lintian has nothing to say but explained info, the
# man page renders cleanly, the dependencies are right, it installs, runs, exits and removes
# cleanly. Packaging refuses to go on without dpkg-shlibdeps. An install from the build tree
# into another prefix is removed exactly, even after CPack ran, leaving the package alone.
# Needs root; skips (status 77) otherwise, and when a tolvane package is already installed.
TOLVANE=/usr/bin/tolvane
source "$(dirname "$0")/session.sh"
: "${BUILD_DIR:?the build tree with CPackConfig.cmake}"

if ((EUID != 0)); then
    skip "installing packages needs root"
fi
if dpkg-query -W -f='${Status}' tolvane 2>/dev/null | grep 'install ok installed' >/dev/null; then
    skip "a tolvane package is installed already; this test would remove it"
fi
require cpack lintian groff man dpkg-shlibdeps unshare

# Without dpkg-shlibdeps the package would lose its dependencies: packaging stops instead.
# Here it is hidden from CPack alone, in a mount namespace of its own.
rm -rf "$ARTIFACTS/refused"
unshare -m sh -c 'mount --bind /dev/null "$(command -v dpkg-shlibdeps)" && exec "$@"' sh \
    cpack --config "$BUILD_DIR/CPackConfig.cmake" -B "$ARTIFACTS/refused" \
    >"$ARTIFACTS/cpack-refused.log" 2>&1 && fail "packaged without dpkg-shlibdeps"
grep -q 'Packaging needs dpkg-shlibdeps' "$ARTIFACTS/cpack-refused.log" \
    || fail "no reason given: $(cat "$ARTIFACTS/cpack-refused.log")"
ls "$ARTIFACTS"/refused/*.deb 2>/dev/null && fail "a package was made without dpkg-shlibdeps"

cpack --config "$BUILD_DIR/CPackConfig.cmake" -B "$ARTIFACTS/package" >"$ARTIFACTS/cpack.log"
deb=$(ls "$ARTIFACTS"/package/tolvane_*.deb)
echo "package: $(basename "$deb"), $(stat -c %s "$deb") bytes"
dpkg-deb --contents "$deb" >"$ARTIFACTS/contents.txt"

lintian --pedantic --display-info --allow-root "$deb" >"$ARTIFACTS/lintian.txt" 2>&1 || true
cat "$ARTIFACTS/lintian.txt"
grep -E '^(E|W): ' "$ARTIFACTS/lintian.txt" && fail "lintian reports errors or warnings"
grep -E '^[IP]: ' "$ARTIFACTS/lintian.txt" && fail "lintian reports tags that are not overridden"

depends=$(dpkg-deb --field "$deb" Depends)
echo "Depends: $depends"
[[ $depends == *libqt6gui6* && $depends == *libqt6svg6* && $depends == *libqt6widgets6* ]] \
    || fail "Qt is missing from Depends"
[[ $depends != *qt6-qpa-plugins* ]] || fail "Depends on qt6-qpa-plugins"
# Built to be a layer surface (Debian 13): the package brings layer-shell-qt's library.
if readelf -d "$TOLVANE" | grep 'liblayershellqtinterface' >/dev/null; then
    [[ $depends == *liblayershellqtinterface6* ]] || fail "layer-shell-qt is missing from Depends"
fi
[[ $(dpkg-deb --field "$deb" Recommends) == "qt6-wayland, qt6-translations-l10n" ]] \
    || fail "recommends $(dpkg-deb --field "$deb" Recommends)"
[[ $(dpkg-deb --field "$deb" Section) == x11 ]] || fail "section $(dpkg-deb --field "$deb" Section)"

cleanup_hooks+=("dpkg -r tolvane >/dev/null 2>&1")
dpkg -i "$deb" >"$ARTIFACTS/dpkg-install.log" || fail "dpkg -i: $(cat "$ARTIFACTS/dpkg-install.log")"
mapfile -t files < <(dpkg -L tolvane)
for expected in /usr/bin/tolvane /usr/share/applications/org.tolvane.Tolvane.desktop \
    /usr/share/metainfo/org.tolvane.Tolvane.metainfo.xml \
    /usr/share/icons/hicolor/scalable/apps/org.tolvane.Tolvane.svg \
    /usr/share/man/man1/tolvane.1.gz /usr/share/doc/tolvane/copyright \
    /usr/share/doc/tolvane/changelog.gz; do
    [[ -f $expected ]] || fail "not installed: $expected"
done
readelf -d /usr/bin/tolvane | grep -E 'RUNPATH|RPATH' >/dev/null && fail "the program keeps a run path"

man_warnings=$(zcat /usr/share/man/man1/tolvane.1.gz | groff -ww -z -man 2>&1)
[[ -z $man_warnings ]] || fail "the man page: $man_warnings"
MANWIDTH=80 man -l /usr/share/man/man1/tolvane.1.gz >"$ARTIFACTS/man.txt" 2>"$ARTIFACTS/man.err"
[[ ! -s $ARTIFACTS/man.err ]] || fail "man: $(cat "$ARTIFACTS/man.err")"
grep -q 'EXIT STATUS' "$ARTIFACTS/man.txt" || fail "the man page did not render"
# The package's version is the program's, for the Debian release it was built on.
version=$(dpkg-deb --field "$deb" Version)
release=$(. /etc/os-release && echo "$VERSION_ID")
[[ $version == *"~deb$release" ]] || fail "the package's version $version names no Debian $release"
[[ $(/usr/bin/tolvane --version) == "tolvane ${version%~deb*}" ]] \
    || fail "version: $(/usr/bin/tolvane --version), package $version"
# The translations travel inside the program.
[[ $(LANGUAGE=de /usr/bin/tolvane --help | sed -n 1p) == Aufruf:* ]] \
    || fail "the installed program does not speak German"

# An install from the build tree into a prefix of its own, then CPack (which rewrites the
# build tree's install_manifest.txt with the package's paths), then the documented uninstall.
prefix=$ARTIFACTS/prefix
rm -rf "$prefix"
cmake --install "$BUILD_DIR" --prefix "$prefix" >"$ARTIFACTS/install.log"
[[ -x $prefix/bin/tolvane ]] || fail "nothing installed into $prefix"
cpack --config "$BUILD_DIR/CPackConfig.cmake" -B "$ARTIFACTS/again" >/dev/null
cmake -DPREFIX="$prefix" -P "$BUILD_DIR/uninstall.cmake" >"$ARTIFACTS/uninstall.log"
left=$(find "$prefix" ! -type d)
[[ -z $left ]] || fail "left in $prefix: $left"
for file in "${files[@]}"; do
    [[ -e $file ]] || fail "the uninstall removed the package's $file"
done
echo "uninstall: $prefix emptied, the package's ${#files[@]} paths untouched"

start_session
start_tolvane
exit_tolvane

dpkg -r tolvane >"$ARTIFACTS/dpkg-remove.log" || fail "dpkg -r failed"
dpkg-query -W -f='${Status}' tolvane 2>/dev/null | grep 'install ok installed' >/dev/null \
    && fail "still installed after dpkg -r"
for file in "${files[@]}"; do
    [[ -f $file || -L $file ]] && fail "left behind: $file"
done
echo "PASS: lintian clean, man page, dependencies, safe uninstall; installed ${#files[@]} paths, ran, exited and removed cleanly"
