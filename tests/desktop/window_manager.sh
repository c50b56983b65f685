#!/usr/bin/env bash
# The card under a window manager ($1: its command, or "none"), driven with a real pointer and
# keyboard: it maps where it asked to be, (1100, 400), out of the task list where the manager
# keeps that state; a double press held and dragged moves it by the pointer's offset, and it
# stops following on release; a refresh tap changes the quest; Alt+F7, arrows and Return (or
# Escape) leave it following nothing and taking taps; the exit tap ends it with status 0.
source "$(dirname "$0")/session.sh"
wm=${1:?a window manager command, or none}
# $2: the height of a panel at the top of the screen, for window managers that keep its room
# themselves (herbstluftwm's padding); none unless given.
export PANEL_HEIGHT=${2:-0}
[[ $wm == none ]] || require "$wm"
# The window manager comes before the compositor, as in a desktop session: some die on the
# windows a compositor makes and unmakes as it starts.
TOLVANE_NO_WM=1 TOLVANE_NO_COMPOSITOR=1 start_session

if [[ $wm != none ]]; then
    command=("$wm")
    # herbstluftwm now and then dies of an X error as it starts on a fresh display: a second
    # start is what a user would do.
    for attempt in 1 2; do
        "${command[@]}" >"$ARTIFACTS/$wm.log" 2>&1 &
        session_pids+=($!)
        # Not every window manager says it is there (_NET_SUPPORTING_WM_CHECK): a moment for those.
        wait_for 5 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' || true
        sleep 1
        kill -0 "${session_pids[-1]}" 2>/dev/null && break
        ((attempt == 1)) || fail "$wm did not start: $(cat "$ARTIFACTS/$wm.log")"
    done
fi
# xfwm4 composites by itself, as its users have it; the others get picom.
[[ $wm == xfwm4 ]] || start_compositor

start_tolvane
sleep 0.5
read -r x0 y0 <<<"$(window_position)"
echo "$wm: card at $x0,$y0"
# With nothing to place it otherwise, the card is where it asked to be.
[[ $wm != none || "$x0 $y0" == "1100 400" ]] || fail "none: card at $x0,$y0, expected 1100,400"
# Where it asked to be, give or take a border the manager draws around it; beside a panel
# that was there first too. (herbstluftwm keeps floating windows where they are within the room
# its panels leave: a panel that starts after the card moves it down by the panel's height.)
# herbstluftwm's padding is the test's: no panel of the machine's own leaks in.
if [[ $wm == herbstluftwm ]]; then
    pad=$(herbstclient attr monitors.0.pad_up)
    [[ $pad == "$PANEL_HEIGHT" ]] || fail "herbstluftwm pads the monitor by $pad, not $PANEL_HEIGHT"
fi
((x0 >= 1099 && x0 <= 1101 && y0 >= 399 && y0 <= 401)) \
    || fail "$wm: card at $x0,$y0, expected 1100,400"
# herbstluftwm keeps only the states it knows (full screen, urgent) and honours no request for
# others.
[[ $wm == herbstluftwm ]] || xprop -id "$TOLVANE_WINDOW" _NET_WM_STATE | grep _NET_WM_STATE_SKIP_TASKBAR >/dev/null \
    || fail "$wm: $(xprop -id "$TOLVANE_WINDOW" _NET_WM_STATE)"

# Fails unless the card is at $1,$2 within 4 pixels; $3 says when.
expect_at() {
    local x y
    read -r x y <<<"$(window_position)"
    ((x >= $1 - 4 && x <= $1 + 4 && y >= $2 - 4 && y <= $2 + 4)) \
        || fail "$wm: $3: card at $x,$y, expected $1,$2"
}

# Press, release, press again within 300 ms and hold; move by (-200, -100) in steps (away from
# the screen's edge where a window manager put the card near it), the first as small as a real
# mouse's first report; release.
dx=-200 dy=-100
((x0 >= 250)) || dx=200
((y0 >= 150)) || dy=100
px=$((x0 + 150)) py=$((y0 + 200))
xdotool mousemove "$px" "$py" sleep 0.3 click 1 sleep 0.15 mousedown 1 sleep 0.1 \
    mousemove $((px + dx / 100)) $((py + dy / 100)) sleep 0.1
for step in $(seq 10); do
    xdotool mousemove $((px + dx * step / 10)) $((py + dy * step / 10)) sleep 0.04
done
xdotool sleep 0.2 mouseup 1 sleep 0.4
expect_at $((x0 + dx)) $((y0 + dy)) "after the drag"
xdotool mousemove $((px + dx + 100)) $((py + dy + 100)) sleep 0.4
expect_at $((x0 + dx)) $((y0 + dy)) "after the release"
screenshot after-drag
read -r x y <<<"$(window_position)"

# Taps on refresh, until the quest changes (the same one may come up again).
refresh_until_new() {
    local before after
    before=$(shown_quest)
    for _ in 1 2 3; do
        xdotool mousemove $((x + 355)) $((y + 355)) sleep 0.5 click 1 sleep 0.5
        after=$(shown_quest)
        [[ $after != "$before" ]] && return 0
    done
    return 1
}
refresh_until_new || fail "$wm: refresh did not change the quest"

# The keyboard move, ended with Return, then with Escape. Where the window manager has none,
# Alt+F7 does nothing and the keys do what they do on the card: the arrows take the focus to
# New quest and back, and Return asks for a new quest.
for end_key in Return Escape; do
    xdotool mousemove $((x + 200)) $((y + 300)) click 1 sleep 0.6
    xdotool key alt+F7 sleep 0.4 key Right Down Left sleep 0.3 key "$end_key" sleep 0.5
    read -r x y <<<"$(window_position)"
    xdotool mousemove $((x + 250)) $((y + 150)) sleep 0.2 mousemove $((x + 150)) $((y + 250)) \
        sleep 0.4
    expect_at "$x" "$y" "after Alt+F7, arrows and $end_key, with the pointer moved"
done
taps=$(quest_changes)
xdotool mousemove $((x + 355)) $((y + 355)) sleep 0.5 click 1 sleep 0.5
(($(quest_changes) > taps + 1)) || fail "$wm: the first tap after the keyboard move was lost"

exit_tolvane 2
echo "PASS: $wm: maps, drags by the pointer's offset, refreshes, keyboard move, exits"
