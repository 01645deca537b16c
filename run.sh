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
exec build/host/corvella-desktop "$@"
