#!/usr/bin/env bash
# With no X server to reach, and no Wayland compositor, tolvane says so in one line and exits
# with status 1.
set -euo pipefail
: "${TOLVANE:?path of the tolvane binary}"

# $1 says what; $2 is what the line must hold; the rest runs tolvane.
check() {
    local what=$1 expected=$2
    shift 2
    local status=0 output
    output=$(env -u QT_QPA_PLATFORM "$@" "$TOLVANE" 2>&1) || status=$?
    ((status == 1)) || { echo "FAIL: $what: exit status $status"; exit 1; }
    [[ $(wc -l <<<"$output") == 1 && $output == *"needs a graphical desktop: "*"$expected"* ]] \
        || { echo "FAIL: $what: printed: $output"; exit 1; }
    echo "$what: $output"
}

check "DISPLAY unset" "neither DISPLAY nor WAYLAND_DISPLAY is set" env -u DISPLAY -u WAYLAND_DISPLAY
check "no X server" "cannot connect to the X display :4999" env -u WAYLAND_DISPLAY DISPLAY=:4999
check "a list of platforms, none there" "WAYLAND_DISPLAY is not set; DISPLAY is not set" \
    env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM='wayland;xcb'

# A Wayland session that is gone, as a crashed compositor leaves it: its socket is there and
# nothing answers.
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' "$runtime/wayland-0"
gone="no Wayland compositor answers at WAYLAND_DISPLAY wayland-0"
check "a Wayland session that is gone" "$gone; DISPLAY is not set" \
    env -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=wayland-0
check "a Wayland session that is gone, and no X server" "$gone; cannot connect to the X display :4999" \
    env DISPLAY=:4999 XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=wayland-0
echo "PASS"
