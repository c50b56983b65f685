#!/usr/bin/env bash
# No session bus, as outside a desktop session: the card starts no bus and writes nothing under
# the home folder, and shows at once. With dbus-launch installed (dbus-x11), libdbus would
# autolaunch a bus for Qt's accessibility bridge, which is what this guards against.
source "$(dirname "$0")/session.sh"
require dbus-launch
start_session
# A home of the card's own, apart from the one the desktop's programs write in; the folders
# that programs write in by default are in it.
export HOME=$ARTIFACTS/card-home
rm -rf "$HOME"
mkdir -p "$HOME"
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME XDG_STATE_HOME
unset DBUS_SESSION_BUS_ADDRESS
# A bus the card had started would have the card's home in its environment, whatever else runs
# on this machine.
card_buses() {
    local pid
    for pid in $(pgrep -x dbus-daemon || true); do
        tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qx "HOME=$HOME" && echo "$pid"
    done
    return 0
}
start=$(date +%s%N)
start_tolvane
ms=$((($(date +%s%N) - start) / 1000000))
echo "window shown after $ms ms"
# An autolaunched bus held the first frame back by seconds.
((ms < 2500)) || fail "the window took $ms ms to show"
exit_tolvane
written=$(find "$HOME" -mindepth 1)
[[ -z $written ]] || fail "written under the home folder: $written"
buses=$(card_buses)
[[ -z $buses ]] || fail "a dbus-daemon was left running: $buses"
echo "PASS: no bus started, nothing written under HOME"
