#!/usr/bin/env bash
# Builds Corvella Desktop and runs every test (installs missing Debian packages first), then runs them
# again under the sanitizers and fuzzes the list readers (scripts/sanitize_and_fuzz.sh says how).
# One test: ./test.sh -R model/tst_selection_list
set -euo pipefail
cd "$(dirname "$0")"
source scripts/prepare.sh
corvella_install_packages "${corvella_packages[@]}" "${corvella_test_packages[@]}"
corvella_build
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j "$(nproc)" "$@"
scripts/sanitize_and_fuzz.sh "$@"
