#!/usr/bin/env bash
# Start-up, memory and idle cost of tolvane against a bare Qt window showing a line of text,
# under Xvfb and openbox, with a session bus as on a real desktop.
# Usage: [RUNS=n] bench/startup.sh [build folder]   (default: 7 runs each, in build; needs
# tolvane-probe and barewindow)
# Timings come from the programs themselves: the probe build of tolvane and the bare window
# print the wall-clock time at which their window was first exposed and first painted.
set -euo pipefail
if [[ -z ${DBUS_SESSION_BUS_ADDRESS:-} ]]; then
    exec dbus-run-session -- bash "$0" "$@"
fi
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
export TOLVANE=$build/tests/tolvane-probe ARTIFACTS=$build/bench/startup
bare=$build/bench/barewindow
TOLVANE_NO_COMPOSITOR=1
source "$here/../tests/desktop/session.sh"
source "$here/figures.sh"
start_session

runs=${RUNS:-7}

# Starts $1, waits for its first frame; prints "pid ms-to-mapped ms-to-painted".
launch() {
    local output="$ARTIFACTS/$(basename "$1").out" start pid
    : >"$output"
    start=$(date +%s%N)
    "$1" >"$output" 2>/dev/null &
    pid=$!
    session_pids+=("$pid")
    wait_for 10 grep -q '^painted' "$output" || fail "$1 did not paint"
    local mapped painted
    mapped=$(awk '/^mapped/ {print $2; exit}' "$output")
    painted=$(awk '/^painted/ {print $2; exit}' "$output")
    echo "$pid $(((mapped - start) / 1000)) $(((painted - start) / 1000))"
}

# Resident and proportional memory in KiB.
memory() {
    awk '/^Rss:/ {r = $2} /^Pss:/ {p = $2} END {print r, p}' "/proc/$1/smaps_rollup"
}

# CPU ticks and voluntary context switches of every thread of $1 so far.
activity() {
    local ticks switches=0
    ticks=$(awk '{print $14 + $15}' "/proc/$1/stat")
    for status in /proc/"$1"/task/*/status; do
        switches=$((switches + $(awk '/^voluntary_ctxt_switches/ {print $2}' "$status")))
    done
    echo "$ticks $switches"
}

# Ticks and wake-ups of $1 over 10 s of rest.
rest() {
    local before after
    before=($(activity "$1"))
    sleep 10
    after=($(activity "$1"))
    echo "$((after[0] - before[0])) $((after[1] - before[1]))"
}

declare -A mapped painted rss pss
for ((run = 0; run < runs; run++)); do
    for program in "$bare" "$TOLVANE"; do
        read -r pid to_map to_paint <<<"$(launch "$program")"
        mapped[$program]+="$to_map "
        painted[$program]+="$to_paint "
        sleep 2
        read -r r p <<<"$(memory "$pid")"
        rss[$program]+="$r "
        pss[$program]+="$p "
        if ((run == runs - 1)); then
            idle=$(rest "$pid")
            if [[ $program == "$TOLVANE" ]]; then
                # Point at refresh and let its nudge end, then count the frames of one spin.
                xdotool mousemove 1455 755 sleep 0.6
                frames_before=$(grep -c '^frame' "$ARTIFACTS/tolvane-probe.out")
                xdotool click 1 sleep 0.4
                frames_after=$(grep -c '^frame' "$ARTIFACTS/tolvane-probe.out")
                sleep 1
                after_spin=$(rest "$pid")
            else
                bare_idle=$idle
            fi
        fi
        kill "$pid"
        wait "$pid" 2>/dev/null || true
    done
done

t=$TOLVANE b=$bare
printf '%-28s %10s %10s %8s\n' "median of $runs runs" tolvane bare ratio
row "exec to mapped (ms)" "$(median_of "${mapped[$t]}" 1000)" "$(median_of "${mapped[$b]}" 1000)"
row "exec to first frame (ms)" "$(median_of "${painted[$t]}" 1000)" "$(median_of "${painted[$b]}" 1000)"
row "resident memory (KiB)" "$(median_of "${rss[$t]}")" "$(median_of "${rss[$b]}")"
row "proportional memory (KiB)" "$(median_of "${pss[$t]}")" "$(median_of "${pss[$b]}")"
read -r ticks wakeups <<<"$idle"
read -r bare_ticks bare_wakeups <<<"$bare_idle"
read -r spin_ticks spin_wakeups <<<"$after_spin"
echo
echo "at rest, 10 s after start-up: tolvane $ticks ticks, $wakeups wake-ups; bare $bare_ticks ticks, $bare_wakeups wake-ups"
echo "at rest, 10 s from 1 s after a spin: tolvane $spin_ticks ticks, $spin_wakeups wake-ups"
echo "frames painted for a 300 ms refresh spin: $((frames_after - frames_before))"
