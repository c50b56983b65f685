# shellcheck shell=bash
# Sourced by the start-up benchmarks: how they sum up their runs.

# The median of a space-separated list of numbers, divided by $2 (default 1).
median_of() {
    tr ' ' '\n' <<<"$1" | grep . | sort -n \
        | awk -v d="${2:-1}" '{v[NR] = $1} END {m = v[int((NR + 1) / 2)] / d; print (d == 1 ? m : sprintf("%.1f", m))}'
}

# A line of the table: its name, tolvane's value, the bare window's value, and their ratio.
row() {
    awk -v n="$1" -v t="$2" -v b="$3" 'BEGIN {printf "%-28s %10s %10s %8.2f\n", n, t, b, (b ? t / b : 0)}'
}
