#!/usr/bin/env bash
# Start-up of tolvane on Windows, under Wine on Xvfb and openbox, against a bare Qt window under
# Wine, in one run, and the size of the setup program and of what it installs. As root, on Debian
# 13, or on Debian 12 through the Debian 13 chroot of scripts/trixie.sh.
# Usage: [RUNS=n] bench/windows_startup.sh   (default: 7 runs each)
# As bench/startup.sh, the timings come from the programs themselves: the probe build of tolvane
# and the bare window, both run from the folder the setup program installed, print the
# wall-clock time at which their window was first exposed and first painted.
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ $(. /etc/os-release && echo "$VERSION_ID") == 12 ]]; then
    exec scripts/trixie.sh bench/windows_startup.sh
fi
scripts/windows.sh >/dev/null
source scripts/packages.sh
install_packages "${windows_test_packages[@]}"
version=$(sed -n 's/^project(tolvane VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
export SETUP=$PWD/build-windows/Tolvane-$version-setup.exe ARTIFACTS=$PWD/build-windows/bench/startup
TOLVANE_NO_COMPOSITOR=1
source tests/windows/session.sh
source bench/figures.sh
start_wine
install_tolvane
cp build-windows/tolvane-probe.exe build-windows/barewindow.exe "$INSTALLED/"

runs=${RUNS:-7}

# Starts $1 (an installed program) under Wine and waits for its first frame; prints
# "µs-to-mapped µs-to-painted" and ends it.
launch() {
    local output="$ARTIFACTS/$1.out" start pid mapped painted
    : >"$output"
    start=$(date +%s%N)
    wine "$INSTALLED/$1.exe" >"$output" 2>/dev/null &
    pid=$!
    session_pids+=("$pid")
    wait_for 20 grep -q '^painted' "$output" || fail "$1 did not paint"
    # Written in text mode: with Windows' line ends.
    mapped=$(tr -d '\r' <"$output" | awk '/^mapped/ {print $2; exit}')
    painted=$(tr -d '\r' <"$output" | awk '/^painted/ {print $2; exit}')
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "$(((mapped - start) / 1000)) $(((painted - start) / 1000))"
}

declare -A mapped painted
for ((run = 0; run < runs; run++)); do
    for program in barewindow tolvane-probe; do
        read -r to_map to_paint <<<"$(launch "$program")"
        mapped[$program]+="$to_map "
        painted[$program]+="$to_paint "
    done
done

printf '%-28s %10s %10s %8s\n' "median of $runs runs, Wine" tolvane bare ratio
t=tolvane-probe b=barewindow
row "exec to mapped (ms)" "$(median_of "${mapped[$t]}" 1000)" "$(median_of "${mapped[$b]}" 1000)"
row "exec to first frame (ms)" "$(median_of "${painted[$t]}" 1000)" "$(median_of "${painted[$b]}" 1000)"
echo
rm "$INSTALLED/tolvane-probe.exe" "$INSTALLED/barewindow.exe"
echo "setup program: $(du -k "$SETUP" | cut -f1) KiB; installed: $(du -sk "$INSTALLED" | cut -f1) KiB"
