#!/usr/bin/env bash
# The second half of ./test.sh: every test once more in an AddressSanitizer + UndefinedBehaviorSanitizer
# build (clang, at -O1, in build/sanitize/, which is kept between runs), then each fuzz target of the
# list readers for a bounded time, both at once. Arguments go to ctest, as in test.sh.
#
#   SANITIZE=0        skip this step altogether
#   FUZZ_SECONDS=N    seconds per fuzz target (default 60; 0 skips fuzzing; default 0 when arguments
#                     choose tests)
#   FUZZ_ARGS="..."   further libFuzzer options for both targets, e.g. "-runs=10000000"
set -euo pipefail
cd "$(dirname "$0")/.."
[ "${SANITIZE:-1}" = 0 ] && exit 0
source scripts/prepare.sh

sanitizer_packages=(clang libclang-rt-dev llvm)
corvella_install_packages "${sanitizer_packages[@]}"

tree=build/sanitize
# clang 14 cannot place the function-type check of -fsanitize=undefined in coroutines ("Cannot
# represent a difference across sections"), so that one check stays off.
sanitize_flags="-fsanitize=address,undefined -fno-sanitize=function -fno-sanitize-recover=all"
sanitize_flags+=" -fno-omit-frame-pointer"
cmake -S . -B "$tree" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_CXX_FLAGS="$sanitize_flags" -DCMAKE_CXX_FLAGS_DEBUG="-O1 -gline-tables-only" \
    -DCMAKE_EXE_LINKER_FLAGS="$sanitize_flags" -DCMAKE_SHARED_LINKER_FLAGS="$sanitize_flags" \
    -DCORVELLA_HARDENING=OFF -DCORVELLA_FUZZ=ON >/dev/null
cmake --build "$tree"

export ASAN_OPTIONS="detect_stack_use_after_return=1:strict_string_checks=1:check_initialization_order=1"
export UBSAN_OPTIONS="print_stacktrace=1"
export QT_QPA_PLATFORM=offscreen
echo "Tests under AddressSanitizer and UndefinedBehaviorSanitizer:"
# The package test packs and installs a build; the normal build's run covers it, and a package of this
# tree would put sanitizer builds into the machine.
ctest --test-dir "$tree" --output-on-failure -j "$(nproc)" \
    --exclude-regex '^package/' "$@"

fuzz_seconds=${FUZZ_SECONDS:-$([ $# -eq 0 ] && echo 60 || echo 0)}
[ "$fuzz_seconds" -gt 0 ] || exit 0

# Runs one target over its corpus (kept in the tree) and its seeds; its log stays beside the corpus.
fuzz() {
    local name=$1
    shift
    local corpus=$tree/fuzz/corpus/$name
    mkdir -p "$corpus" "$tree/fuzz/crashes"
    # shellcheck disable=SC2086
    "$tree/fuzz/$name" -max_total_time="$fuzz_seconds" -timeout=10 -dict=fuzz/lists.dict \
        -print_final_stats=1 -artifact_prefix="$tree/fuzz/crashes/$name-" ${FUZZ_ARGS:-} \
        "$corpus" "$@" >"$tree/fuzz/$name.log" 2>&1
}

# What a run did: executions, coverage (cov: edges, ft: features) and the corpus, or the crash report.
report() {
    local name=$1 status=$2 log=$tree/fuzz/$1.log
    if [ "$status" -eq 0 ]; then
        echo "$name: $(grep -m1 '^stat::number_of_executed_units' "$log" | cut -d' ' -f2) executions," \
            "$(grep -E '^#[0-9]+' "$log" | tail -n1 | grep -oE 'cov: [0-9]+ ft: [0-9]+ corp: [^ ]+')"
    else
        echo "$name FAILED (exit $status); the input is in $tree/fuzz/crashes/:"
        grep -v -E '^#[0-9]+|^INFO:|NEW_FUNC|^Dictionary' "$log" | tail -n 60
    fi
}

echo "Fuzzing the list readers for ${fuzz_seconds} s per target:"
fuzz list_file_fuzzer tests/fixtures/lists &
list_pid=$!
fuzz capture_time_fuzzer fuzz/seeds/capture_time &
time_pid=$!
list_status=0 time_status=0
wait "$list_pid" || list_status=$?
wait "$time_pid" || time_status=$?
report list_file_fuzzer "$list_status"
report capture_time_fuzzer "$time_status"
[ "$list_status" -eq 0 ] && [ "$time_status" -eq 0 ]
