#!/usr/bin/env bash
# Installs what the tests need, builds everything and runs every test, desktop ones included.
# Usage: scripts/test.sh [trixie] [default|sanitize] [ctest argument...]
#   sanitize: an AddressSanitizer and UBSan build;
#   trixie: on Debian 13, in a chroot that scripts/trixie.sh makes, from a Debian 12 machine.
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ ${1:-} == trixie ]]; then
    shift
    exec scripts/trixie.sh scripts/test.sh "${@:-default}"
fi
# Windows: built with MinGW-w64 in Debian 13, tested under Wine on Xvfb.
if [[ ${1:-} == windows ]]; then
    shift
    if [[ $(. /etc/os-release && echo "$VERSION_ID") == 12 ]]; then
        exec scripts/trixie.sh scripts/test.sh windows "$@"
    fi
    scripts/windows.sh
    source scripts/packages.sh
    install_packages "${windows_test_packages[@]}"
    export TOLVANE_ALL_TOOLS=1 WINEPREFIX=$PWD/build-windows/wineprefix WINEDEBUG=-all
    # Wine shows even Qt's offscreen windows' hidden helpers on an X display: one of the tests'
    # own, on the first display free.
    Xvfb -displayfd 1 -screen 0 1920x1080x24 -nolisten tcp >build-windows/xvfb.display \
        2>/dev/null &
    xvfb=$!
    trap 'kill "$xvfb"' EXIT
    timeout 10 sh -c 'until grep -q "^[0-9]" build-windows/xvfb.display; do sleep 0.1; done'
    export DISPLAY=:$(cat build-windows/xvfb.display)
    # Made once, before the tests share it.
    wineboot --init
    ctest --test-dir build-windows --output-on-failure "$@"
    exit
fi
preset=${1:-default}
shift || true
source scripts/packages.sh
install_packages "${build_packages[@]}" "${unit_test_packages[@]}" "${package_packages[@]}" "${desktop_test_packages[@]}"
# Everything any test needs is installed: a test that would skip for a missing tool fails.
export TOLVANE_ALL_TOOLS=1
cmake --preset "$preset"
cmake --build --preset "$preset" --parallel "$(nproc)"
ctest --preset "$preset" "$@"
