#!/usr/bin/env bash
# A storm of presses, double presses with drags, hover entries and refresh taps: tolvane keeps
# up, ends with exactly the rotation the storm added, stays responsive and does not grow.
# TOLVANE is the probe build, which prints every state change; POINTER_DRIVER plays the input.
source "$(dirname "$0")/session.sh"
start_session
start_tolvane
: "${POINTER_DRIVER:?path of the pointer driver}"

events=0
steps=() # the state changes the storm makes, in order: H for a hover entry, T for a tap

# One batch: $1 rounds of a press on the card, then an entry into refresh and a tap on it; $2
# rounds of an entry alone, with right clicks (which the card ignores) between the moves so
# that the toolkit cannot merge them; then a double-press drag and one back.
batch() {
    local x y
    read -r x y <<<"$(window_position)"
    local a="$((x + 120)) $((y + 250))" r="$((x + 355)) $((y + 355))"
    local script="$ARTIFACTS/batch.input"
    {
        for ((i = 0; i < $1; i++)); do
            printf 'move %s\ndown 1\nup 1\nmove %s\ndown 1\nup 1\n' "$a" "$r"
            steps+=(H T)
        done
        for ((i = 0; i < $2; i++)); do
            printf 'move %s\ndown 3\nup 3\nmove %s\ndown 3\nup 3\n' "$a" "$r"
            steps+=(H)
        done
        local ax=$((x + 120)) ay=$((y + 250))
        printf 'move %d %d\ndown 1\nup 1\ndown 1\nsleep 50\n' "$ax" "$ay"
        printf 'move %d %d\nsleep 100\nmove %d %d\nsleep 100\nup 1\nsleep 100\n' \
            $((ax + 1)) "$ay" $((ax + 31)) "$ay"
        printf 'down 1\nup 1\ndown 1\nsleep 50\n'
        printf 'move %d %d\nsleep 100\nmove %d %d\nsleep 100\nup 1\nsleep 100\n' \
            $((ax + 30)) "$ay" "$ax" "$ay"
    } >"$script"
    "$POINTER_DRIVER" <"$script"
    events=$((events + 6 * ($1 + $2) + 14))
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
# AddressSanitizer holds freed memory back on purpose; its leak check stands in there.
if [[ -z ${ASAN_OPTIONS:-} ]]; then
    ((after - before <= 2048)) || fail "grew by $((after - before)) KiB"
fi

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
