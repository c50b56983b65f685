#!/usr/bin/env bash
# Qt for Windows (x64), cross-built with Debian 13's MinGW-w64 from Debian 13's own Qt sources,
# with Debian 13's Qt as its host tools: once, and kept in /var/cache/tolvane/qt-windows/KEY,
# KEY naming the Qt version, the configure line and the compiler. Made whole or made again: the
# mark is written last. Prints the folder. On Debian 13, as root (scripts/windows.sh brings it
# there).
# The sources come through apt from this machine's own mirror, with an apt configuration of this
# script's: the machine's apt sources are left as they are.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
install_packages "${windows_qt_packages[@]}" >&2

version=$(dpkg-query -W -f='${source:Upstream-Version}' qt6-base-dev)
compiler="$(x86_64-w64-mingw32-g++-posix --version | head -1) $(sha256sum <cmake/windows-toolchain.cmake)"
# Built as the program needs it, and nothing more: widgets, SVG, the local socket (network),
# the test library. Debian's sources hold no wintab, which tablet events would need.
configure=(-xplatform win32-g++ -qt-host-path /usr -release -shared
    -nomake examples -nomake tests -no-opengl -no-dbus -no-feature-sql
    -no-feature-printsupport -no-feature-tabletevent -no-feature-vulkan -no-openssl -qt-zlib -qt-libpng
    -qt-freetype -qt-harfbuzz -qt-pcre
    -- -G Ninja -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake")
key=$(printf '%s\n' "$version" "${configure[*]}" "$compiler" | sha256sum | cut -c1-16)
prefix=/var/cache/tolvane/qt-windows/$version-$key
if [[ -e $prefix/.tolvane-made ]]; then
    echo "$prefix"
    exit 0
fi
rm -rf "$prefix"
mkdir -p "$prefix"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mirror=$(scripts/debian_mirror.sh)
echo "deb-src $mirror $(. /etc/os-release && echo "$VERSION_CODENAME") main" >"$work/sources.list"
mkdir -p "$work/lists/partial" "$work/cache/archives/partial"
apt=(apt-get -q -o Dir::Etc::sourcelist="$work/sources.list" -o Dir::Etc::sourceparts=-
    -o Dir::State::Lists="$work/lists" -o Dir::Cache="$work/cache" -o APT::Sandbox::User=root)
"${apt[@]}" update >&2
(cd "$work" && "${apt[@]}" source qt6-base qt6-svg >&2)

# Kept with the Qt it built, whose CMake files name it.
cp cmake/windows-toolchain.cmake "$prefix/toolchain.cmake"
mkdir "$work/qtbase"
(cd "$work/qtbase" && "$work"/qt6-base-*/configure -prefix "$prefix" "${configure[@]}" \
    -DCMAKE_TOOLCHAIN_FILE="$prefix/toolchain.cmake" >&2 \
    && cmake --build . --parallel "$(nproc)" >&2 && cmake --install . >&2)
mkdir "$work/qtsvg"
(cd "$work/qtsvg" && "$prefix/bin/qt-configure-module" "$work"/qt6-svg-*/ >&2 \
    && cmake --build . --parallel "$(nproc)" >&2 && cmake --install . >&2)
touch "$prefix/.tolvane-made"
echo "$prefix"
