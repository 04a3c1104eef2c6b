#!/usr/bin/env bash
# Sets up, builds and starts the calculator. Arguments go to zelto
# (e.g. ./run.sh -s, or ./run.sh --batch < script).
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh --run-only
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target zelto
exec build/src/batch/zelto "$@"
