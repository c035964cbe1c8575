#!/usr/bin/env bash
# Attacks a vellumfall-server of its own over loopback at full length and prints the figures:
# 1,000 idle connections for 30 s; 200 sockets sending their header, then 200 their TLS hello, a
# byte a second for 60 s; a header flood for 20 s; a 1 GB chunked post; all five at once for
# 60 s; each while a probe asks for a score list every 0.5 s; then 200 clients posting 50 scores
# each. Exits 1 when a goal is missed. `--brief` runs the short version the test suite runs.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
cmake --preset release >/dev/null
cmake --build --preset release --target vellumfall-attack vellumfall-server
build/release/bin/vellumfall-attack --server build/release/bin/vellumfall-server "$@"
