#!/usr/bin/env bash
# Builds the program alone with its schema tool (scripts/prove.sh builds the tests and benchmarks too) and starts
# it on the demo company: an SQLite database with its menu parameter file and program INI, created under demo/
# on the first start.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/dipendenze.sh
bash scripts/compila.sh quotix quotix-demo quotix-schema
build="${QUOTIX_BUILD_DIR:-build}"
cartella="${QUOTIX_DEMO_DIR:-$(pwd)/demo}"
if [ ! -f "$cartella/menu.ini" ]; then
    "$build/quotix-demo" "$cartella"
fi
exec "$build/quotix" /M "$cartella/menu.ini" /P "Quotix" /F frmprvtest "$@"
