# shellcheck shell=bash
# Sourced by the other scripts: installs the Debian packages given, skipping those present.
build_packages=(cmake g++ make pkg-config qt6-base-dev qt6-svg-dev libxcb1-dev
    qt6-tools-dev qt6-l10n-tools)
# The handover tests run on a session bus of their own; the translation tests read Qt's own
# translated key names.
unit_test_packages=(dbus-daemon qt6-translations-l10n)
package_packages=(dpkg-dev file binutils gzip desktop-file-utils appstream lintian groff-base man-db)
# dzen2 is there as on a herbstluftwm user's machine, whose stock autostart starts a panel with
# it: the tests run each window manager with their own configuration all the same.
desktop_test_packages=(xvfb openbox picom xdotool x11-utils imagemagick hsetroot libxtst-dev
    x11-xserver-utils dbus-x11 at-spi2-core python3-gi gir1.2-atspi-2.0
    weston mutter xwayland qt6-wayland sway grim libwayland-dev
    awesome jwm xmonad herbstluftwm dzen2 fluxbox i3-wm xfwm4 icewm
    orca speech-dispatcher espeak-ng dex xsettingsd)

# Debian 13 places the card natively as a layer surface (layer-shell-qt), tried on each
# compositor there that offers layer surfaces.
if [[ $(. /etc/os-release && echo "$VERSION_ID") != 12 ]]; then
    build_packages+=(liblayershellqtinterface-dev libkf6windowsystem-dev libwayland-dev)
    desktop_test_packages+=(kwin-wayland libkscreen-bin labwc wtype wlr-randr foot)
fi

# Qt for Windows, cross-built from Debian 13's sources (scripts/windows_qt.sh).
windows_qt_packages=(g++-mingw-w64-x86-64-posix cmake ninja-build qt6-base-dev
    qt6-base-dev-tools dpkg-dev xz-utils)
# Tolvane for Windows and its setup program (scripts/windows.sh), with Qt's own translations.
windows_build_packages=(cmake ninja-build qt6-base-dev qt6-tools-dev qt6-l10n-tools
    qt6-translations-l10n nsis)
# Its tests, under Wine on Xvfb, the desktop ones with openbox and picom.
windows_test_packages=(wine wine64 xvfb openbox picom xdotool x11-utils imagemagick hsetroot
    dbus-daemon binutils-mingw-w64-x86-64)

install_packages() {
    local missing=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${Status}' "$package" 2>/dev/null) == 'install ok installed' ]] \
            || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    local sudo=()
    ((EUID == 0)) || sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}
