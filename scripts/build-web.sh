#!/usr/bin/env bash
# Builds the page (the calculator in WebAssembly) into BUILD_DIR/site:
# index.html, its script and style, zelto.js, zelto.wasm, the help pages and the font.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build-web}
# Debian's emscripten finds its own JavaScript modules there, also when the
# node on the PATH comes from elsewhere.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
emcmake cmake -S . -B "$dir" -G Ninja -DZELTO_WEB=ON -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$dir"
