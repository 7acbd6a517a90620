#!/usr/bin/env bash
# Installs the Debian packages the build needs (only those missing), then configures and builds.
# The database servers are installed for the tests only: the tests start private instances on
# loopback (database/tests/serverstart.h); nothing here starts them. python3-openpyxl reads the
# written workbooks back in the report tests.
# Usage: scripts/setup.sh <build-dir> [extra cmake args...]
set -euo pipefail
cd "$(dirname "$0")/.."

PAKETE=(cmake ninja-build g++ pkg-config ccache lld
        libgtest-dev libgmock-dev libbenchmark-dev
        qt6-base-dev qt6-charts-dev libqt6opengl6-dev qt6-qpa-plugins libgl-dev
        libqt6sql6-sqlite qt6-tools-dev libfmt-dev libgif-dev qt6-svg-dev
        fonts-dejavu-core xvfb xauth x11-utils imagemagick xdg-utils
        unrtf libxlsxwriter-dev libzip-dev libfreexl-dev zlib1g-dev poppler-utils qt6-image-formats-plugins
        libical-dev
        unixodbc libsqliteodbc libqt6sql6-odbc qt6-translations-l10n
        mariadb-server libqt6sql6-mysql postgresql libqt6sql6-psql
        firebird3.0-server-core firebird3.0-utils libqt6sql6-ibase
        python3-openpyxl)
# Extra packages a caller asks for (scripts/test.sh: the office suite of the conversion checks).
read -r -a zusatz <<< "${DURMEX_ZUSATZPAKETE:-}"
PAKETE+=("${zusatz[@]}")

fehlend=()
for p in "${PAKETE[@]}"; do
    dpkg -s "$p" >/dev/null 2>&1 || fehlend+=("$p")
done
if ((${#fehlend[@]})); then
    echo "Installing: ${fehlend[*]}"
    SUDO=""
    [ "$(id -u)" -eq 0 ] || SUDO="sudo"
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${fehlend[@]}"
fi

BUILD="${1:-build}"
shift || true
WERROR=OFF
[ "${CI:-}" = "true" ] && WERROR=ON
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
# Paths relative to the checkout, so clones in other folders share the compiler cache.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}" CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDURMEX_WERROR="$WERROR" "$@"
cmake --build "$BUILD" --parallel "$(nproc)"
