#!/usr/bin/env bash
# Sets up, builds and starts the calculator. Arguments go to zelto
# (e.g. ./run.sh -s, or ./run.sh --batch < script). ./run.sh --web builds the
# page and serves it compressed (Brotli, else gzip) on http://127.0.0.1:8080/ (this machine only).
set -euo pipefail
cd "$(dirname "$0")"
if [ "${1:-}" = "--web" ]; then
  scripts/install-deps.sh --web
  scripts/build-web.sh build-web
  echo "Zelto in the browser: http://127.0.0.1:8080/  (Ctrl+C stops the server)"
  exec scripts/serve-web.py build-web/site --port 8080 --bind 127.0.0.1
fi
scripts/install-deps.sh --run-only
# Starting the program needs no GoogleTest: a fresh build directory is set
# up without the tests; one that ./test.sh set up keeps them.
tests=OFF
grep -qs '^ZELTO_BUILD_TESTS:BOOL=ON$' build/CMakeCache.txt && tests=ON
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELTO_BUILD_TESTS=$tests >/dev/null
cmake --build build --target zelto
exec build/src/batch/zelto "$@"
