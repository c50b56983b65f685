#!/usr/bin/env bash
# A second start while the first is still starting up: it is answered, and the first card
# still shows frameless and out of the taskbar, once.
source "$(dirname "$0")/session.sh"
start_session
: >"$ARTIFACTS/first.out" # not the last run's, which the wait below would read
TOLVANE_PROBE_MOUNT_DELAY_MS=1200 "$TOLVANE" >"$ARTIFACTS/first.out" 2>"$ARTIFACTS/first.err" &
TOLVANE_PID=$!
session_pids+=("$TOLVANE_PID")
# The first start has claimed the desktop and is held back after mounting the card.
wait_for 10 grep -q '^angle' "$ARTIFACTS/first.out" || fail "the first start did not mount"
cards_shown 0 --all || fail "a window exists before start-up made it"
status=0
timeout 10 "$TOLVANE" >"$ARTIFACTS/second.out" 2>&1 || status=$?
((status == 0)) || fail "the second start ended with $status"
wait_for 10 cards_shown 1 || fail "the first card did not show"
TOLVANE_WINDOW=$(tolvane_windows)
sleep 0.5
windows=$(card_windows)
((windows == 1)) || fail "$windows card windows"
props=$(xprop -id "$TOLVANE_WINDOW")
grep -q '_NET_WM_STATE(ATOM) = .*_NET_WM_STATE_SKIP_TASKBAR' <<<"$props" \
    || fail "the card is in the taskbar: $(grep _NET_WM_STATE <<<"$props")"
grep -Eq '_MOTIF_WM_HINTS\(_MOTIF_WM_HINTS\) = 0x2, 0x[0-9a-f]+, 0x0,' <<<"$props" \
    || fail "the card has a frame: $(grep MOTIF <<<"$props")"
exit_tolvane
echo "PASS: a request during start-up is answered; the card shows frameless, out of the taskbar"
