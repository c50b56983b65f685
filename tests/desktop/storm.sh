#!/usr/bin/env bash
# A storm of presses, double presses with drags, hover entries and refresh taps: tolvane keeps
# up, ends with exactly the rotation the storm added, stays responsive and does not grow.
# TOLVANE is the probe build, which prints every state change.
source "$(dirname "$0")/session.sh"
start_session
start_tolvane

events=0
steps=() # the state changes the storm makes, in order: H for a hover entry, T for a tap

# Input synthesised faster than any hand, with no time at all between events, loses some in
# the toolkit's X input handling; 5 ms a round is still some 800 events a second.
# One batch: $1 rounds of press-on-card then tap refresh, $2 rounds of hover entries with
# right clicks (which the card ignores), then a double-press drag and one back.
batch() {
    local x y
    read -r x y <<<"$(window_position)"
    local ax=$((x + 120)) ay=$((y + 250)) rx=$((x + 355)) ry=$((y + 355))
    local commands=()
    for ((i = 0; i < $1; i++)); do
        commands+=(mousemove "$ax" "$ay" mousedown 1 mouseup 1 sleep 0.005
            mousemove "$rx" "$ry" mousedown 1 mouseup 1 sleep 0.005)
        steps+=(H T)
    done
    # A click between two motions keeps the toolkit from merging them into one.
    for ((i = 0; i < $2; i++)); do
        commands+=(mousemove "$ax" "$ay" mousedown 3 mouseup 3 sleep 0.005
            mousemove "$rx" "$ry" mousedown 3 mouseup 3 sleep 0.005)
        steps+=(H)
    done
    xdotool "${commands[@]}"
    xdotool mousemove "$ax" "$ay" click 1 mousedown 1 sleep 0.05 mousemove_relative 1 0 sleep 0.1 \
        mousemove_relative 30 0 sleep 0.1 mouseup 1 sleep 0.1 \
        click 1 mousedown 1 sleep 0.05 mousemove_relative -- -1 0 sleep 0.1 \
        mousemove_relative -- -30 0 sleep 0.1 mouseup 1 sleep 0.1
    events=$((events + 6 * ($1 + $2) + 12))
}

changes() {
    grep -c '^angle' "$ARTIFACTS/tolvane.stdout"
}

# Waits until the probe has printed its first line and $1 changes after it.
wait_for_changes() {
    wait_for 60 sh -c "test \$(grep -c '^angle' '$ARTIFACTS/tolvane.stdout') -ge $(($1 + 1))" \
        || fail "tolvane fell behind: $(($(changes) - 1)) of $1 changes"
}

# Warm up first, so that caches filled by the first quests are not taken for growth.
batch 40 8
wait_for_changes ${#steps[@]}
sleep 1
before=$(resident_kib)

started=$SECONDS
for _ in $(seq 20); do
    batch 40 8
done
wait_for_changes ${#steps[@]}
echo "storm: $events input events in $((SECONDS - started)) s"
kill -0 "$TOLVANE_PID" || fail "tolvane died in the storm"

sleep 1.5
after=$(resident_kib)
echo "resident memory: $before KiB before, $after KiB after"
((after - before <= 2048)) || fail "grew by $((after - before)) KiB"

expected=$(printf '%s\n' "${steps[@]}" | awk 'BEGIN {pi = atan2(0, -1)}
    {a += (($1 == "H") ? pi / 8 : pi)} END {printf "%.17g", a}')
actual=$(awk '/^angle/ {a = $2} END {print a}' "$ARTIFACTS/tolvane.stdout")
[[ $actual == "$expected" ]] || fail "refresh angle $actual, expected $expected"
echo "refresh angle $actual, as the ${#steps[@]} hover entries and taps add up to"

# Still answers at once.
count=$(changes)
read -r x y <<<"$(window_position)"
xdotool mousemove $((x + 120)) $((y + 250)) click 3 mousemove $((x + 355)) $((y + 355))
wait_for 1 sh -c "test \$(grep -c '^angle' '$ARTIFACTS/tolvane.stdout') -gt $count" \
    || fail "no answer to a hover after the storm"
exit_tolvane
echo "PASS"
