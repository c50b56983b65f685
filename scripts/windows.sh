#!/usr/bin/env bash
# Builds Tolvane for Windows 10 and 11 (x64), its zip and its per-user setup program:
# build-windows/Tolvane-VERSION-windows.zip and build-windows/Tolvane-VERSION-setup.exe. As root,
# on Debian 13, or on Debian 12 through the Debian 13 chroot that scripts/trixie.sh makes. Qt for
# Windows is cross-built once from Debian 13's sources and kept (scripts/windows_qt.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ $(. /etc/os-release && echo "$VERSION_ID") == 12 ]]; then
    scripts/trixie.sh scripts/windows.sh
    built=${TOLVANE_TRIXIE:-/var/cache/tolvane/trixie}/root/tolvane/build-windows
    mkdir -p build-windows
    cp "$built"/Tolvane-*-setup.exe "$built"/Tolvane-*-windows.zip build-windows/
    exit
fi
source scripts/packages.sh
install_packages "${windows_build_packages[@]}"
qt=$(scripts/windows_qt.sh)
# Its tests run under Wine (scripts/test.sh windows), with Qt's and MinGW-w64's libraries.
libraries=$qt/bin
for library in libstdc++-6.dll libwinpthread-1.dll; do
    libraries+=:$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=$library)")
done
"$qt/bin/qt-cmake" -S . -B build-windows -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DTOLVANE_QT_TRANSLATIONS=/usr/share/qt6/translations \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$PWD/tests/windows/wine.sh;$libraries"
cmake --build build-windows --parallel "$(nproc)"
version=$(sed -n 's/^project(tolvane VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
name=Tolvane-$version
rm -rf "build-windows/$name" "build-windows/$name-windows.zip"
cmake --install build-windows --strip --prefix "build-windows/$name"
(cd build-windows && cmake -E tar cf "$name-windows.zip" --format=zip "$name")
makensis -V2 -DVERSION="$version" -DFILES="$PWD/build-windows/$name" \
    -DOUTFILE="$PWD/build-windows/$name-setup.exe" packaging/windows/tolvane.nsi
echo "build-windows/$name-setup.exe"
echo "build-windows/$name-windows.zip"
