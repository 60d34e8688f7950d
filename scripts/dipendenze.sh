#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Quotix need, when they are missing, and makes
# the Italian locale available (the tests run under it, as an Italian desktop does).
set -euo pipefail

pacchetti=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev libqt6sql6-sqlite libqt6sql6-psql libqt6sql6-odbc libsqlite3-dev libpq-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    libcurl4-openssl-dev
    qt6-translations-l10n # Qt's own dialogs and buttons in Italian
    fonts-dejavu-core ccache lld clang-format
    locales               # it_IT.UTF-8, generated below
    fonts-urw-base35      # the second common set of faces the window tests run under (tests/caratteri/urw.conf)
    fonts-liberation      # and the third (tests/caratteri/liberation.conf)
)
if [ "${1:-}" = "--postgresql" ]; then
    pacchetti+=(postgresql postgresql-contrib)
fi

if [ "$(id -u)" -ne 0 ]; then
    SUDO=sudo
else
    SUDO=
fi

mancanti=()
for p in "${pacchetti[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || mancanti+=("$p")
done
if [ ${#mancanti[@]} -gt 0 ]; then
    echo "Installazione dei pacchetti mancanti: ${mancanti[*]}"
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${mancanti[@]}"
fi

# it_IT.UTF-8, only when the machine lacks it: enabled in /etc/locale.gen and generated.
if ! locale -a 2>/dev/null | grep -qix 'it_IT\.utf-\?8'; then
    echo "Generazione del locale it_IT.UTF-8"
    if grep -q '^# *it_IT\.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null; then
        $SUDO sed -i 's/^# *\(it_IT\.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    elif ! grep -q '^it_IT\.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null; then
        echo 'it_IT.UTF-8 UTF-8' | $SUDO tee -a /etc/locale.gen >/dev/null
    fi
    $SUDO locale-gen >/dev/null
fi
