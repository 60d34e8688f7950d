#!/usr/bin/env bash
# Configures and builds Quotix in build/ (the folder can be changed with QUOTIX_BUILD_DIR): every target, or
# only the targets named as arguments (scripts/avvia-demo.sh builds the program alone, without tests).
# ccache, when installed, keeps compiled objects between builds and between checkouts under one folder.
set -euo pipefail
cd "$(dirname "$0")/.."
dir="${QUOTIX_BUILD_DIR:-build}"
lanciatore=()
if command -v ccache >/dev/null 2>&1; then
    export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(dirname "$(pwd)")}"
    export CCACHE_NOHASHDIR=1
    # -Werror changes no object: builds with and without it share the cache
    export CCACHE_IGNOREOPTIONS="${CCACHE_IGNOREOPTIONS:-} -Werror"
    lanciatore=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${lanciatore[@]}" >/dev/null
obiettivi=()
if [ $# -gt 0 ]; then
    obiettivi=(--target "$@")
fi
cmake --build "$dir" -j "${QUOTIX_JOBS:-$(nproc)}" "${obiettivi[@]}"
