#!/usr/bin/env bash
# The card as a screen reader and a keyboard user meet it, over a real AT-SPI bus: the named
# window, the quest and the two buttons; "New quest"'s press action and its announcement; and
# the keys F5, Tab then Space, and Ctrl+Q.
source "$(dirname "$0")/session.sh"
atspi() { /usr/bin/python3 "$(dirname "$0")/atspi.py" "$@"; }
require dbus-daemon /usr/libexec/at-spi-bus-launcher
/usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null \
    || skip "missing Debian packages: python3-gi gir1.2-atspi-2.0"
start_session

# An accessibility bus beside the session's bus, as a desktop session has.
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
session_pids+=($!)
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_tolvane

atspi tree >"$ARTIFACTS/tree.txt" || fail "no tree"
cat "$ARTIFACTS/tree.txt"
atspi check || fail "the tree is not as expected"
atspi press-new-quest || fail "the press action"

# True when the quest on show changes after the keys given; the last key is pressed again
# while the same quest comes up again.
quest_changes() {
    local before after
    before=$(atspi quest)
    xdotool key "$@"
    for _ in 1 2 3; do
        sleep 0.3
        after=$(atspi quest)
        [[ $after != "$before" ]] && return 0
        xdotool key "${@: -1}"
    done
    return 1
}
xdotool windowactivate --sync "$TOLVANE_WINDOW"
quest_changes F5 || fail "F5 did not change the quest"
quest_changes Tab space || fail "Tab then Space did not change the quest"
screenshot focus-ring

xdotool key ctrl+q
expect_exit_zero "Ctrl+Q" 2
echo "PASS: named window, quest and buttons; press action announced; F5, Tab Space, Ctrl+Q"
