#!/usr/bin/env bash
# Starting with the session: `tolvane --autostart` writes an entry that desktop-file-validate
# accepts and that an XDG autostart runner (dex, as a session starts its autostart entries at
# login) starts: the card lands at (1100, 400) and ends on the exit tap; `tolvane
# --no-autostart` then leaves the autostart folder empty.
source "$(dirname "$0")/session.sh"
require dex desktop-file-validate
start_session

entry=$XDG_CONFIG_HOME/autostart/org.tolvane.Tolvane.desktop
"$TOLVANE" --autostart >"$ARTIFACTS/autostart.out" 2>&1 || fail "--autostart: $(cat "$ARTIFACTS/autostart.out")"
[[ -f $entry ]] || fail "no entry at $entry: $(cat "$ARTIFACTS/autostart.out")"
desktop-file-validate "$entry" || fail "desktop-file-validate refuses the written entry"
grep -x "Exec=$(readlink -f "$TOLVANE")" "$entry" >/dev/null || fail "$(grep Exec "$entry")"

# The test's configuration folders hold no other autostart entry for dex to start.
dex --autostart --wait >"$ARTIFACTS/dex.log" 2>&1 &
TOLVANE_PID=$!
session_pids+=("$TOLVANE_PID")
wait_for 10 cards_shown 1 || fail "dex did not start the card: $(cat "$ARTIFACTS/dex.log")"
TOLVANE_WINDOW=$(tolvane_windows | sed -n 1p)
[[ $(readlink -f "/proc/$(xdotool getwindowpid "$TOLVANE_WINDOW")/exe") == "$(readlink -f "$TOLVANE")" ]] \
    || fail "the card shown is not the one the entry names"
sleep 0.3 # first frame
[[ $(window_position) == "1100 400" ]] || fail "the card started at $(window_position)"
screenshot autostarted
exit_tolvane 2

"$TOLVANE" --no-autostart >"$ARTIFACTS/no-autostart.out" 2>&1 \
    || fail "--no-autostart: $(cat "$ARTIFACTS/no-autostart.out")"
left=$(find "$XDG_CONFIG_HOME/autostart" -mindepth 1)
[[ -z $left ]] || fail "left behind: $left"
echo "PASS: the written entry is valid, dex starts the card from it at (1100, 400), and" \
    "--no-autostart removes it"
