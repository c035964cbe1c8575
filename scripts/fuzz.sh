#!/usr/bin/env bash
# Fuzzes every reader of outside bytes for SECONDS each (default 30): installs what is missing,
# builds the fuzz targets of the asan preset (clang, libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer; after the test command's asan phase they are already built),
# writes the seed corpora with the game's own writers, runs the targets side by side and
# reports each one's executions and findings. Fails when any target finds a crash, a leak or a
# hang; the input that did it is kept in build/fuzz/findings/TARGET/.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
seconds="${1:-30}"
if ! [[ "$seconds" =~ ^[1-9][0-9]*$ ]]; then
    echo "usage: scripts/fuzz.sh [SECONDS]" >&2
    exit 2
fi
bash scripts/setup.sh
# Targets running at once; the machine may be shared, so never more than four.
jobs="$(nproc)"
((jobs > 4)) && jobs=4
targets=(save_file save_graph past_run score_json form driver)

echo "== fuzz: building"
cmake --preset asan >/dev/null
cmake --build --preset fuzz -j "$jobs"

out=build/fuzz
bin=build/asan/bin
rm -rf "$out/seeds" "$out/findings" "$out/logs"
mkdir -p "$out/logs"
"$bin/vellumfall-fuzz-seeds" "$out/seeds"
# The driver also starts from the odd lines its tests keep, one input each.
n=0
while IFS= read -r line; do
    printf '%s\n' "$line" >"$out/seeds/driver/corpus-$((n++))"
done <tests/platform/data/driver-corpus.jsonl

run_target() {
    local target="$1"
    # New inputs go to the first folder, which is kept from run to run; the seeds are read only.
    mkdir -p "$out/corpus/$target" "$out/findings/$target"
    "$bin/fuzz-$target" -max_total_time="$seconds" -timeout=60 -print_final_stats=1 \
        -artifact_prefix="$out/findings/$target/" "$out/corpus/$target" "$out/seeds/$target" \
        >"$out/logs/$target.log" 2>&1
}

echo "== fuzz: ${#targets[@]} targets, $seconds s each, $jobs at a time"
declare -A status
pids=()
for target in "${targets[@]}"; do
    while (($(jobs -rp | wc -l) >= jobs)); do
        wait -n || true
    done
    run_target "$target" &
    pids+=("$!")
done
for i in "${!targets[@]}"; do
    status[${targets[$i]}]=0
    wait "${pids[$i]}" || status[${targets[$i]}]=$?
done

failed=0
printf '%-11s %12s %8s %9s\n' target executions corpus findings
for target in "${targets[@]}"; do
    log="$out/logs/$target.log"
    runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)"
    corpus="$(find "$out/corpus/$target" -type f | wc -l)"
    findings="$(find "$out/findings/$target" -type f | wc -l)"
    printf '%-11s %12s %8s %9s\n' "$target" "${runs:-?}" "$corpus" "$findings"
    if ((status[$target] != 0 || findings > 0)); then
        failed=$((failed + 1))
        echo "-- $target failed (exit ${status[$target]}); the end of $log:"
        tail -n 40 "$log"
    fi
done
# Read by scripts/test.sh, one result per target.
echo "fuzz: ${#targets[@]} targets, $failed failed"
((failed == 0))
