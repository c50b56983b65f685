#!/usr/bin/env bash
# Installs what tolvane needs, builds it and runs it.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
install_packages "${build_packages[@]}"
cmake --preset default
cmake --build --preset default --parallel "$(nproc)" --target tolvane
exec build/src/tolvane
