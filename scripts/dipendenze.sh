#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Quotix need, when they are missing.
set -euo pipefail

pacchetti=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev libqt6sql6-sqlite libqt6sql6-psql libqt6sql6-odbc libsqlite3-dev libpq-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    libcurl4-openssl-dev
    qt6-translations-l10n # Qt's own dialogs and buttons in Italian
    fonts-dejavu-core ccache lld clang-format
)
if [ "${1:-}" = "--postgresql" ]; then
    pacchetti+=(postgresql postgresql-contrib)
fi

mancanti=()
for p in "${pacchetti[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || mancanti+=("$p")
done
[ ${#mancanti[@]} -eq 0 ] && exit 0

echo "Installazione dei pacchetti mancanti: ${mancanti[*]}"
if [ "$(id -u)" -ne 0 ]; then
    SUDO=sudo
else
    SUDO=
fi
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${mancanti[@]}"
