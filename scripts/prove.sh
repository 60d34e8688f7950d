#!/usr/bin/env bash
# Builds Quotix and runs every test: SQLite always, PostgreSQL when a server can be started
# (always under CI=true, where a PostgreSQL failure fails the run).
set -euo pipefail
cd "$(dirname "$0")/.."
radice=$(pwd)

if [ "${CI:-}" = "true" ]; then
    bash scripts/dipendenze.sh --postgresql
else
    bash scripts/dipendenze.sh
fi
if [ "${CI:-}" = "true" ]; then
    bash scripts/formato.sh --check
fi
bash scripts/compila.sh

pgdir=/tmp/quotix-pg-$$
unset QUOTIX_PG_HOST QUOTIX_PG_PORT QUOTIX_PG_DB QUOTIX_PG_USER
if ls -d /usr/lib/postgresql/*/bin >/dev/null 2>&1 && \
   esporta=$(bash scripts/postgres-prova.sh avvia "$pgdir" "${QUOTIX_PG_PORTA:-55432}"); then
    eval "$esporta"
    trap 'bash "$radice/scripts/postgres-prova.sh" ferma "$pgdir"; rm -rf "$pgdir"' EXIT
    echo "PostgreSQL di prova avviato sulla porta $QUOTIX_PG_PORT: i test di database girano su SQLite e su PostgreSQL."
elif [ "${CI:-}" = "true" ]; then
    echo "PostgreSQL non avviabile: in CI i test PostgreSQL sono obbligatori." >&2
    exit 1
else
    echo "PostgreSQL non disponibile: i test PostgreSQL sono saltati (solo SQLite)."
fi

export QT_QPA_PLATFORM=offscreen
# An Italian desktop: every conversion of a text to a number and back must hold under it (under C nothing differs
# that Italian would not show). The client library then speaks Italian too.
export LANG=it_IT.UTF-8 LC_ALL=it_IT.UTF-8
unset LANGUAGE
# The set-up's fonts alone, whatever else the machine has; then the window tests again under the two other sets
# a desktop commonly has, where "Arial" is another face with other measures.
caratteri="$radice/tests/caratteri"
cartella="${QUOTIX_BUILD_DIR:-build}"
FONTCONFIG_FILE="$caratteri/dejavu.conf" \
    ctest --test-dir "$cartella" --output-on-failure -j "$(nproc)" --timeout 600
finestre='FinestreSulloSchermo|CifreIntere|FinestreStampa'
for insieme in urw liberation; do
    echo "Test delle finestre con i caratteri di tests/caratteri/$insieme.conf"
    FONTCONFIG_FILE="$caratteri/$insieme.conf" \
        ctest --test-dir "$cartella" --output-on-failure -j "$(nproc)" --timeout 600 -R "$finestre"
done
