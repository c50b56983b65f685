#!/usr/bin/env bash
# One card per desktop: a second start brings the first forward (shown, raised, active) and
# ends at once with status 0; the same once the first was moved, and over a window that covered
# it. A card on another display is a card of its own. A first card that cannot answer is given
# up on, and lives on when it can again. Starts at the same moment give one card.
source "$(dirname "$0")/session.sh"
start_session
start_tolvane
first=$TOLVANE_WINDOW

# Ends with the second start's status, after checking it took under 2 s.
second_start() {
    local start status=0
    start=$(date +%s%N)
    timeout 10 "$TOLVANE" >"$ARTIFACTS/second.out" 2>&1 || status=$?
    local ms=$((($(date +%s%N) - start) / 1000000))
    echo "second start: status $status after $ms ms"
    ((ms < 2000)) || fail "the second start took $ms ms"
    ((status == 0)) || fail "the second start ended with $status: $(cat "$ARTIFACTS/second.out")"
}
expect_one_card_active() {
    local windows
    windows=$(card_windows)
    ((windows == 1)) || fail "$1: $windows card windows"
    kill -0 "$TOLVANE_PID" || fail "$1: the first card ended"
    wait_for 2 sh -c "[ \"\$(xdotool getactivewindow)\" = $first ]" \
        || fail "$1: the active window is $(xdotool getactivewindow 2>&1), not the card ($first)"
}

# Put away first, so that coming forward shows.
xdotool windowminimize --sync "$first"
second_start
expect_one_card_active "minimised first"
read -r x y <<<"$(window_position)"
[[ "$x $y" == "1100 400" ]] || fail "the card came back at $x,$y"

# Moved by the user, it stays where it was put.
xdotool mousemove 1200 500 click 1 sleep 0.1 mousedown 1 sleep 0.1 \
    mousemove 1201 501 sleep 0.2 mousemove 1000 300 sleep 0.3 mouseup 1 sleep 0.3
read -r moved_x moved_y <<<"$(window_position)"
[[ "$moved_x $moved_y" != "1100 400" ]] || fail "the drag did not move the card"
xdotool windowminimize --sync "$first"
second_start
expect_one_card_active "moved first"
read -r x y <<<"$(window_position)"
[[ "$x $y" == "$moved_x $moved_y" ]] || fail "the moved card came back at $x,$y, not $moved_x,$moved_y"

# Covered by another window, it comes over it.
xmessage -geometry 700x700+900+200 "over the card" >/dev/null 2>&1 &
cover=$!
session_pids+=("$cover")
cover_window=$(xdotool search --sync --limit 1 --class Xmessage)
topmost() { xprop -root _NET_CLIENT_LIST_STACKING | awk '{print $NF}'; }
on_top() { [[ $(topmost) == "$(printf '0x%x' "$1")" ]]; }
wait_for 5 on_top "$cover_window" || fail "the covering window is not over the card: $(topmost)"
second_start
expect_one_card_active "covered first"
wait_for 2 on_top "$first" || fail "the card brought forward is under $(topmost)"
kill "$cover"
wait "$cover" 2>/dev/null || true

# Another display has a card of its own.
other=$DISPLAY
start_session
[[ $DISPLAY != "$other" ]] || fail "no second display"
"$TOLVANE" >"$ARTIFACTS/other.out" 2>&1 &
session_pids+=($!)
wait_for 10 cards_shown 1 || fail "no card on the second display"
kill -0 "$TOLVANE_PID" || fail "the first card ended"
DISPLAY=$other

# Stopped, the first card cannot answer: the next start waits 2 s for it, then shows its own,
# well within 6 s however busy the machine. Resumed, the first answers a caller that has gone,
# and goes on.
kill -STOP "$TOLVANE_PID"
started=$(date +%s%N)
"$TOLVANE" >"$ARTIFACTS/unanswered.out" 2>&1 &
unanswered=$!
session_pids+=("$unanswered")
wait_for 6 cards_shown 2 \
    || fail "no card of its own within 6 s beside a stopped card"
waited=$((($(date +%s%N) - started) / 1000000))
echo "beside a stopped card: a card of its own after $waited ms"
# Qt's coarse timers may end the wait up to a twentieth early.
((waited >= 1900)) || fail "the stopped card was given up on after $waited ms, not 2 s"
kill -CONT "$TOLVANE_PID"
sleep 1
kill -0 "$TOLVANE_PID" || fail "the first card ended once resumed"
kill "$unanswered"
wait "$unanswered" 2>/dev/null || true
exit_tolvane

# Six starts at once, ten times: one card each time, the other five bring it forward and end
# with status 0.
for trial in $(seq 10); do
    pids=()
    for i in $(seq 6); do
        "$TOLVANE" >"$ARTIFACTS/together-$i.out" 2>&1 &
        pids+=($!)
    done
    session_pids+=("${pids[@]}")
    wait_for 10 sh -c "[ \$(ps -o pid= -p '${pids[*]}' | wc -l) = 1 ]" \
        || fail "trial $trial: $(ps -o pid= -p "${pids[*]}" | wc -l) of six starts still running"
    wait_for 5 cards_shown 1 \
        || fail "trial $trial: $(card_windows) cards"
    for pid in "${pids[@]}"; do
        if kill -0 "$pid" 2>/dev/null; then
            kill "$pid"
            wait "$pid" 2>/dev/null || true
        else
            status=0
            wait "$pid" || status=$?
            ((status == 0)) || fail "trial $trial: a start ended with $status"
        fi
    done
done
echo "PASS: a second start brings the first card forward; other displays have their own; a" \
    "stopped card is given up on and lives on; six starts at once give one card"
