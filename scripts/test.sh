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
# Tests never leave the machine: where it may (as root), ctest runs in a network namespace of
# its own with only the loopback interface up, so a test that reaches outside fails.
if [ "$(id -u)" = 0 ] && unshare -n true 2>/dev/null; then
  exec unshare -n sh -c 'ip link set lo up && exec ctest --output-on-failure --no-tests=error -j "$(nproc)" "$@"' \
    ctest "$@"
fi
echo "test.sh: no network namespace here (not root): ctest runs on the machine's network" >&2
ctest --output-on-failure --no-tests=error -j "$(nproc)" "$@"
