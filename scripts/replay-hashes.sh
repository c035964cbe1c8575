#!/usr/bin/env bash
# One replay plays to the same end in every build: records a few bot runs of different classes
# with the release build (new ones each time, so no kept file can fall behind the rules), then
# plays each with the release build's replay command, the ASan build's and the browser build's
# (the page's rules code and libraries, compiled by emscripten, run by node) and fails when any
# of them prints another record or final hash. Needs the release, asan and web builds, which
# scripts/test.sh makes before it runs this.
#   scripts/replay-hashes.sh [RUNS]   (default 4: the first RUNS classes, one run each)
set -uo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
runs="${1:-4}"
if ! [[ "$runs" =~ ^[1-8]$ ]]; then
    echo "usage: scripts/replay-hashes.sh [RUNS] (1 to 8, one class each)" >&2
    exit 2
fi
release="$root/build/release/bin/vellumfall-tools"
asan="$root/build/asan/bin/vellumfall-tools"
web="$root/build/web/game/bin/vellumfall-replay.js"
assets="$root/build/release/assets"
missing=0
for need in "release:$release:cmake --build --preset release" \
    "asan:$asan:cmake --build --preset asan" "web:$web:bash scripts/web.sh" \
    "assets:$assets/index.tsv:cmake --build --preset release"; do
    IFS=: read -r what file how <<<"$need"
    if [[ ! -f "$file" ]]; then
        echo "replays: the $what build is missing ($file); make it first: $how" >&2
        missing=1
    fi
done
((missing == 0)) || exit 1

out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
# Seeds on which the first classes end their runs on different floors.
seed=40
if ! "$release" bot --runs "$runs" --class all --seed "$seed" --jobs 1 --out "$out/bot" \
    >"$out/bot.log" 2>&1; then
    cat "$out/bot.log" >&2
    echo "replays: the release bot could not record its runs (above)" >&2
    exit 1
fi

# What a build's replay command prints for one replay (its lines joined), or its exit status
# and what it said on both streams.
play() {
    local status
    "$@" >"$out/played" 2>"$out/said"
    status=$?
    if ((status != 0)); then
        echo "exit $status: $(cat "$out/played" "$out/said" | tr '\n' ' ')"
    else
        tr '\n' ' ' <"$out/played"
    fi
}

failed=0
for ((i = 0; i < runs; i++)); do
    file="$out/bot/replays/run-$i.vfr"
    class="$(grep -F "\"seed\":$((seed + i))," "$out/bot/runs.jsonl" | sed -E 's/.*"class":"([^"]*)".*/\1/')"
    mine="$(play "$release" replay "$file")"
    sanitized="$(play "$asan" replay "$file")"
    page="$(play node "$web" "$assets" "$file")"
    if [[ "$mine" == exit* ]]; then
        echo "replays: FAILED run $i ($class): the release build cannot play its own replay: $mine"
        failed=1
    elif [[ "$sanitized" != "$mine" || "$page" != "$mine" ]]; then
        echo "replays: FAILED run $i ($class) plays differently:"
        echo "    release: $mine"
        echo "    asan:    $sanitized"
        echo "    web:     $page"
        failed=1
    else
        echo "replays: run $i ($class, $(stat -c %s "$file") bytes): the same in release, asan and web: $mine"
    fi
done
if ((failed)); then
    echo "replays: the builds disagree (above); the replays are kept in $root/build/replay-hashes"
    rm -rf "$root/build/replay-hashes" && cp -r "$out/bot" "$root/build/replay-hashes"
    exit 1
fi
echo "replays: $runs runs give the same records and final hashes in all three builds"
