#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test: the release build, the
# AddressSanitizer/UndefinedBehaviorSanitizer build, and the browser build played in headless
# Chromium (which fails, never skips, when its toolchain cannot be had); then fuzzes every
# reader for 30 seconds.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
bash scripts/setup.sh
jobs="$(nproc)"
for preset in release asan; do
    echo "== $preset"
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j "$jobs"
    ctest --preset "$preset" -j "$jobs"
done
echo "== web"
bash scripts/web.sh test
bash scripts/fuzz.sh 30
