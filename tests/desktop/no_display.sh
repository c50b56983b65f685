#!/usr/bin/env bash
# With no X server to reach, tolvane says so in one line and exits with status 1.
set -euo pipefail
: "${TOLVANE:?path of the tolvane binary}"

check() {
    local what=$1
    shift
    local status=0 output
    output=$(env -u QT_QPA_PLATFORM "$@" "$TOLVANE" 2>&1) || status=$?
    ((status == 1)) || { echo "FAIL: $what: exit status $status"; exit 1; }
    [[ $(wc -l <<<"$output") == 1 && $output == *"needs a graphical desktop"* ]] \
        || { echo "FAIL: $what: printed: $output"; exit 1; }
    echo "$what: $output"
}

check "DISPLAY unset" env -u DISPLAY -u WAYLAND_DISPLAY
check "no X server" env -u WAYLAND_DISPLAY DISPLAY=:4999
check "a list of platforms, none there" env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM='wayland;xcb'
echo "PASS"
