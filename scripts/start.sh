#!/usr/bin/env bash
# Installs what is missing, builds, and starts the German edition (on a virtual display when
# there is no display).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh build
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found: starting durmex on a virtual display (Xvfb)."
    exec xvfb-run -a build/app/durmex "$@"
fi
exec build/app/durmex "$@"
