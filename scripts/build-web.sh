#!/usr/bin/env bash
# Builds the page (the calculator in WebAssembly) into BUILD_DIR/site:
# index.html, its scripts and style, zelto.js, zelto.wasm, the help pages and
# the font; beside each file that shrinks, its Brotli and gzip twins
# (NAME.br, NAME.gz), which a web server such as nginx sends as they are
# (scripts/nginx/zelto.conf).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build-web}
# Debian's emscripten finds its own JavaScript modules there, also when the
# node on the PATH comes from elsewhere.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
emcmake cmake -S . -B "$dir" -G Ninja -DZELTO_WEB=ON -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$dir" ${ZELTO_JOBS:+-j"$ZELTO_JOBS"}
# Debian's Python, which has python3-brotli.
/usr/bin/python3 - "$dir/site" <<'PY'
import brotli, gzip, os, sys
site = sys.argv[1]
for folder, _, names in os.walk(site):
    for name in names:
        path = os.path.join(folder, name)
        if name.endswith((".br", ".gz", ".png")):
            continue
        with open(path, "rb") as f:
            data = f.read()
        for ending, packed in ((".br", brotli.compress(data, quality=11)),
                               (".gz", gzip.compress(data, compresslevel=9, mtime=0))):
            twin = path + ending
            if len(packed) < len(data):
                with open(twin + ".tmp", "wb") as f:
                    f.write(packed)
                os.replace(twin + ".tmp", twin)
            elif os.path.exists(twin):
                os.remove(twin)
PY
