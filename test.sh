#!/usr/bin/env bash
# Sets up, builds and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
jobs=$(nproc)

echo "== build and test (warnings are errors)"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build -j"$jobs" --output-on-failure --timeout 120

echo "== the calculator without Qt"
cmake -S . -B build-noqt -G Ninja -DZELTO_WITH_QT=OFF >/dev/null
cmake --build build-noqt -j"$jobs"
ctest --test-dir build-noqt -j"$jobs" --output-on-failure --timeout 120

echo "== all tests passed"
