#!/usr/bin/env bash
# Installs what is missing, builds everything under the sanitizers and runs every test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# The fuzz targets first, in their own clang build, so that ctest's summary stays last.
bash scripts/fuzz.sh
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DOMBRIX_SANITIZE=ON -DOMBRIX_BUILD_TESTS=ON
cmake --build build-test
cd build-test
ctest --output-on-failure --no-tests=error -j "$(nproc)" "$@"
