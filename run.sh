#!/usr/bin/env bash
# Builds Corvella Desktop and starts it, with an optional selection list: ./run.sh [LIST]
set -euo pipefail
cd "$(dirname "$0")"
source scripts/prepare.sh
corvella_build
if [ ! -x build/host/corvella-desktop ]; then
    echo "Built the libraries and tests; the window is not part of this build yet." >&2
    exit 0
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "No display (DISPLAY and WAYLAND_DISPLAY are empty). Either start the window on a virtual display" >&2
    echo "(xvfb-run comes with the packages xvfb and xauth: apt-get install xvfb xauth):" >&2
    echo "  xvfb-run -a -s \"-screen 0 1400x900x24\" build/host/corvella-desktop [LIST]" >&2
    echo "or use the command-line program: build/host/corvella --help" >&2
    exit 1
fi
exec build/host/corvella-desktop "$@"
