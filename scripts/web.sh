#!/usr/bin/env bash
# The game for the browser: installs what is missing, builds the libraries from Debian's source
# packages and the game with emscripten, and puts the page's static files in build/web/site.
#   scripts/web.sh [build]       build the page
#   scripts/web.sh serve [PORT]  build it and serve it on 127.0.0.1 (port 8080 unless given)
#   scripts/web.sh test          build it and play it through touch in headless Chromium
# VF_JOBS sets the build's parallel jobs (all cores by default).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
web="$root/build/web"
site="$web/site"
jobs="${VF_JOBS:-$(nproc)}"
# emscripten's tools run on node; one not from Debian does not see Debian's node modules.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"

source "$root/scripts/web-deps.sh"

install_tools() {
    bash "$root/scripts/setup.sh"
    # Any node will do (the machine's may not be Debian's), so it is not in packages.txt.
    if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
        echo "web: installing nodejs and npm"
        local sudo=()
        [[ "$(id -u)" == 0 ]] || sudo=(sudo)
        if ! "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq ||
            ! "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq \
                --no-install-recommends nodejs npm; then
            echo "web: installing nodejs and npm failed (see above); install any node with npm" >&2
            exit 1
        fi
    fi
}

# The pictures and sounds are composed by the native build's tool.
compose_assets() {
    if ! (cd "$root" && cmake --preset release >/dev/null &&
        cmake --build --preset release --target vf_assets -j "$jobs" >/dev/null); then
        echo "web: composing the assets with the release build failed; its errors:" >&2
        (cd "$root" && cmake --build --preset release --target vf_assets -j 1) >&2 || true
        exit 1
    fi
}

# The header-only libraries come from the machine's headers, without the rest of /usr/include.
link_headers() {
    local headers="$prefix/include/headers"
    mkdir -p "$headers"
    ln -sfn /usr/include/fmt "$headers/fmt"
    ln -sfn /usr/include/nlohmann "$headers/nlohmann"
}

build_game() {
    local out="$web/game"
    if ! emcmake cmake -S "$root" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DVF_WERROR=ON \
        -DVF_WEB_PREFIX="$prefix" -DVF_WEB_ASSETS="$root/build/release/assets" \
        >"$web/game-configure.log" 2>&1; then
        cat "$web/game-configure.log" >&2
        echo "web: configuring the game with emcmake failed (above)" >&2
        exit 1
    fi
    if ! cmake --build "$out" -j "$jobs" -- -k 0; then
        echo "web: building the game with emscripten failed (above)" >&2
        exit 1
    fi
    rm -rf "$site" && mkdir -p "$site"
    local file
    for file in index.html manifest.webmanifest icon.svg sw.js vellumfall.js vellumfall.wasm vellumfall.data; do
        cp "$out/bin/$file" "$site/"
    done
    echo "web: the page is in $site ($(du -sh "$site" | cut -f1), $(gzip_size) compressed)"
}

# What a browser downloads when the server compresses.
gzip_size() {
    local total=0 file
    for file in "$site"/*; do
        total=$((total + $(gzip -9 -c "$file" | wc -c)))
    done
    echo "$((total / 1024)) KiB"
}

build() {
    install_tools
    compose_assets
    local start=$SECONDS
    build_dependencies
    link_headers
    echo "web: the libraries took $((SECONDS - start)) s"
    start=$SECONDS
    build_game
    echo "web: the game took $((SECONDS - start)) s"
}

# puppeteer-core drives Debian's chromium; it is fetched by npm into the build tree.
browser_test() {
    local modules="$web/node"
    if [[ ! -d "$modules/node_modules/puppeteer-core" ]]; then
        echo "web: installing puppeteer-core with npm"
        if ! npm install --prefix "$modules" --no-audit --no-fund --loglevel=warn \
            puppeteer-core@24; then
            rm -rf "$modules/node_modules"
            echo "web: npm could not install puppeteer-core (see above): the npm registry must" >&2
            echo "    be reachable (npm config get registry; a proxy goes in npm config)" >&2
            exit 1
        fi
    fi
    local start=$SECONDS
    NODE_PATH="$modules/node_modules" node "$root/tests/web/browser_test.js" "$site"
    NODE_PATH="$modules/node_modules" node "$root/tests/web/phone_test.js" "$site"
    echo "web: the browser tests took $((SECONDS - start)) s"
}

case "${1:-build}" in
    build) build ;;
    serve)
        build
        exec node "$root/tests/web/serve.js" "$site" "${2:-8080}"
        ;;
    test)
        build
        browser_test
        ;;
    *)
        echo "usage: scripts/web.sh [build | serve [PORT] | test]" >&2
        exit 2
        ;;
esac
