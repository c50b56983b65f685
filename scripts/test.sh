#!/usr/bin/env bash
# Installs what the tests need, builds everything and runs every test, desktop ones included.
# Usage: scripts/test.sh [trixie] [default|sanitize] [ctest argument...]
#   sanitize: an AddressSanitizer and UBSan build;
#   trixie: on Debian 13, in a chroot that scripts/trixie.sh makes, from a Debian 12 machine.
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ ${1:-} == trixie ]]; then
    shift
    exec scripts/trixie.sh scripts/test.sh "${@:-default}"
fi
preset=${1:-default}
shift || true
source scripts/packages.sh
install_packages "${build_packages[@]}" "${unit_test_packages[@]}" "${package_packages[@]}" "${desktop_test_packages[@]}"
# Everything any test needs is installed: a test that would skip for a missing tool fails.
export TOLVANE_ALL_TOOLS=1
cmake --preset "$preset"
cmake --build --preset "$preset" --parallel "$(nproc)"
ctest --preset "$preset" "$@"
