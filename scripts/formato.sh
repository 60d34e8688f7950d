#!/usr/bin/env bash
# Applies the root .clang-format to the C++ sources of src, tests, bench and schema; with --check it changes
# nothing and fails listing the files that are not formatted.
set -euo pipefail
cd "$(dirname "$0")/.."
controllo=0
if [[ "${1:-}" == "--check" ]]; then
    controllo=1
elif [[ $# -gt 0 ]]; then
    echo "uso: $0 [--check]" >&2
    exit 2
fi
formattatore="${CLANG_FORMAT:-clang-format}"
mapfile -d '' file < <(find src tests bench schema -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
if ((controllo)); then
    difformi=()
    for f in "${file[@]}"; do
        if ! "$formattatore" --style=file "$f" | cmp -s - "$f"; then
            difformi+=("$f")
        fi
    done
    if ((${#difformi[@]})); then
        printf 'Da formattare: %s\n' "${difformi[@]}" >&2
        exit 1
    fi
    exit 0
fi
"$formattatore" --style=file -i "${file[@]}"
