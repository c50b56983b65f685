#!/usr/bin/env bash
# Installs what the tests need, builds everything and runs every test, desktop ones included.
# Usage: scripts/test.sh [default|sanitize]   (sanitize: AddressSanitizer and UBSan build)
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-default}
source scripts/packages.sh
install_packages "${build_packages[@]}" "${unit_test_packages[@]}" "${package_packages[@]}" "${desktop_test_packages[@]}"
# Everything any test needs is installed: a test that would skip for a missing tool fails.
export TOLVANE_ALL_TOOLS=1
cmake --preset "$preset"
cmake --build --preset "$preset" --parallel "$(nproc)"
ctest --preset "$preset"
