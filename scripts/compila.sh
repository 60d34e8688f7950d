#!/usr/bin/env bash
# Configures and builds Quotix in build/ (the folder can be changed with QUOTIX_BUILD_DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
dir="${QUOTIX_BUILD_DIR:-build}"
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$dir" -j "$(nproc)"
