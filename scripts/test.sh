#!/usr/bin/env bash
# Installs what is missing, then checks the formatting, builds and runs every test: the release
# build, the AddressSanitizer/UndefinedBehaviorSanitizer build, and the browser build played in
# headless Chromium (which fails, never skips, when its toolchain cannot be had); plays the same
# bot runs' replays in all three builds; then fuzzes every reader for 30 seconds. Every phase
# runs even after one failed, each prints its duration, and the last line counts the results of
# all of them:
#   format      one result: every C++ file of the tree as clang-format would write it
#   release     each ctest test is one result; a build that fails is one failed result
#   asan        the same
#   web         one result: the page built and the browser test played through
#   replays     one result: bot runs replay to the same record and hash in release, asan and web
#   fuzz        one result per target: it ran its time with no finding
# The exit status is non-zero when any result failed.
set -uo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
began=$SECONDS
bash scripts/setup.sh || exit 1
jobs="$(nproc)"
logs=build/test-logs
mkdir -p "$logs"
passed=0
failed=0
times=()

# Runs a phase's command with its output shown and kept in build/test-logs/NAME.log; notes its
# duration. The command's exit status is the phase's.
phase() {
    local name="$1"
    shift
    local start=$SECONDS status
    echo "== $name"
    "$@" 2>&1 | tee "$logs/$name.log"
    status=${PIPESTATUS[0]}
    local took=$((SECONDS - start))
    times+=("$name $((took / 60)) min $((took % 60)) s")
    echo "== $name: $((took / 60)) min $((took % 60)) s, exit $status"
    return "$status"
}

count() {
    passed=$((passed + $1))
    failed=$((failed + $2))
}

check_format() {
    git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror
}

build_and_test() {
    local preset="$1"
    cmake --preset "$preset" >/dev/null && cmake --build --preset "$preset" -j "$jobs" &&
        ctest --preset "$preset" -j "$jobs"
}

# Adds the results of a phase's summary line: the line's pattern, then sed expressions that
# give its total and its failures. A phase without one (its build failed) counts as one failure.
count_summary() {
    local name="$1" pattern="$2" total="$3" broken="$4" line
    line="$(grep -E "$pattern" "$logs/$name.log" | tail -1)"
    if [[ -z "$line" ]]; then
        echo "== $name: nothing ran (its build failed, see above); counted as one failure"
        count 0 1
        return
    fi
    total="$(sed -E "$total" <<<"$line")"
    broken="$(sed -E "$broken" <<<"$line")"
    count $((total - broken)) "$broken"
}

if phase format check_format; then count 1 0; else count 0 1; fi
for preset in release asan; do
    phase "$preset" build_and_test "$preset"
    # ctest's summary: "100% tests passed, 0 tests failed out of 805".
    count_summary "$preset" '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' \
        's/.*out of ([0-9]+).*/\1/' 's/.* ([0-9]+) tests? failed.*/\1/'
done
if phase web bash scripts/web.sh test; then count 1 0; else count 0 1; fi
if phase replays bash scripts/replay-hashes.sh; then count 1 0; else count 0 1; fi
phase fuzz bash scripts/fuzz.sh 30
# fuzz.sh's own summary: "fuzz: 6 targets, 0 failed".
count_summary fuzz '^fuzz: [0-9]+ targets, [0-9]+ failed$' 's/^fuzz: ([0-9]+) targets.*/\1/' \
    's/.*, ([0-9]+) failed$/\1/'

total=$((SECONDS - began))
echo "== durations: ${times[*]/%/;} total $((total / 60)) min $((total % 60)) s"
echo "$passed passed, $failed failed"
((failed == 0))
