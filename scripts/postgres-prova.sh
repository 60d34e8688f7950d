#!/usr/bin/env bash
# Starts and stops a throwaway PostgreSQL cluster on loopback for the tests.
#   postgres-prova.sh avvia DIR PORT   -> prints the QUOTIX_PG_* exports on success
#   postgres-prova.sh ferma DIR
# PostgreSQL refuses to run as root, so the cluster belongs to the postgres user.
set -euo pipefail

azione="$1"
dir="$2"
bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
[ -n "$bin" ] || { echo "PostgreSQL non installato" >&2; exit 1; }

come_postgres() {
    if [ "$(id -un)" = postgres ]; then
        "$@"
    elif [ "$(id -u)" -eq 0 ]; then
        runuser -u postgres -- "$@"
    else
        "$@"
    fi
}

case "$azione" in
avvia)
    porta="$3"
    # A cluster still running on the folder keeps its data: starting again would delete it under the server.
    if [ -d "$dir/dati" ] && come_postgres "$bin/pg_ctl" -D "$dir/dati" status >/dev/null 2>&1; then
        echo "PostgreSQL già avviato in $dir: fermarlo prima con 'ferma'" >&2
        exit 1
    fi
    rm -rf "$dir"
    mkdir -p "$dir"
    [ "$(id -u)" -eq 0 ] && chown postgres:postgres "$dir"
    come_postgres "$bin/initdb" -D "$dir/dati" -A trust -U postgres -E UTF8 --locale=C.UTF-8 \
        >"$dir/postgres-initdb.log" 2>&1 || { echo "initdb non riuscito: vedere $dir/postgres-initdb.log" >&2; exit 1; }
    opzioni="-p $porta -k /tmp -c listen_addresses=127.0.0.1 -c fsync=off -c max_connections=200"
    come_postgres "$bin/pg_ctl" -D "$dir/dati" -l "$dir/dati/server.log" -w -o "$opzioni" start >/dev/null
    psql_="$bin/psql"
    [ -x "$psql_" ] || psql_=psql
    come_postgres "$psql_" -h 127.0.0.1 -p "$porta" -U postgres -d postgres -q -v ON_ERROR_STOP=1 \
        -c "CREATE ROLE quotix LOGIN CREATEDB" \
        -c "CREATE DATABASE quotix_prove OWNER quotix ENCODING 'UTF8'" \
        -c "CREATE DATABASE quotix_modello OWNER quotix ENCODING 'UTF8'"
    # Each test copies the template database, which already has citext.
    come_postgres "$psql_" -h 127.0.0.1 -p "$porta" -U quotix -d quotix_modello -q -v ON_ERROR_STOP=1 \
        -c "CREATE EXTENSION IF NOT EXISTS citext"
    # One role must give a password, for the tests of the password road (the others are trusted).
    come_postgres "$psql_" -h 127.0.0.1 -p "$porta" -U postgres -d postgres -q -v ON_ERROR_STOP=1 \
        -c "SET password_encryption = 'scram-sha-256'" \
        -c "CREATE ROLE quotix_pwd LOGIN PASSWORD 'prova-Pwd-1'"
    hba="$dir/dati/pg_hba.conf"
    come_postgres sh -c "{ echo 'host all quotix_pwd 127.0.0.1/32 scram-sha-256'; cat '$hba'; } > '$hba.nuovo' && mv '$hba.nuovo' '$hba'"
    come_postgres "$bin/pg_ctl" -D "$dir/dati" reload >/dev/null
    # The data folder and the binaries let the tests stop and start the server in the middle of their work.
    echo "export QUOTIX_PG_HOST=127.0.0.1 QUOTIX_PG_PORT=$porta QUOTIX_PG_DB=quotix_prove QUOTIX_PG_USER=quotix" \
        "QUOTIX_PG_UTENTE_PWD=quotix_pwd QUOTIX_PG_PASSWORD_PWD=prova-Pwd-1" \
        "QUOTIX_PG_DATI=$dir/dati QUOTIX_PG_BIN=$bin QUOTIX_PG_OPZIONI='$opzioni'"
    ;;
ferma)
    [ -d "$dir/dati" ] && come_postgres "$bin/pg_ctl" -D "$dir/dati" -m fast stop >/dev/null 2>&1 || true
    ;;
esac
