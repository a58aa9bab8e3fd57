#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz with clang, ASan and UBSan in build-fuzz, then runs
# every target at once for OMBRIX_FUZZ_SECONDS (30) seconds each. A crash, a sanitizer report,
# an input slower than 2 s or one taking over 2 GB fails the run; the input that did it is kept
# in build-fuzz/artifacts/. Extra arguments go to every fuzzer.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=${OMBRIX_FUZZ_BUILD:-build-fuzz}
seconds=${OMBRIX_FUZZ_SECONDS:-30}

# Manifests of targets that no longer exist must not be run.
rm -rf "$build/fuzzers"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DOMBRIX_FUZZ=ON -DOMBRIX_SANITIZE=OFF -DOMBRIX_BUILD_TESTS=OFF -DOMBRIX_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --target ombrix_fuzzers

work="$root/$build/fuzz-run"
rm -rf "$work"
mkdir -p "$work" "$root/$build/artifacts"
shopt -s nullglob
manifests=("$build"/fuzzers/*.fuzzer)
if [ "${#manifests[@]}" -eq 0 ]; then
  echo "fuzz: no target" >&2
  exit 1
fi

# Qt needs no display here; a private runtime folder keeps it quiet, and a temporary folder of
# the run keeps the targets' scratch files out of the shared /tmp.
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/runtime" TMPDIR="$work/tmp" OMBRIX_TESTING=1
mkdir -p "$XDG_RUNTIME_DIR" "$TMPDIR" && chmod 700 "$XDG_RUNTIME_DIR" "$TMPDIR"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The leak check after each input knows the system libraries' own leaks, as the tests' does:
# an input that first makes fontconfig load its configuration is no finding.
export LSAN_OPTIONS="suppressions=$root/tests/sanitizers/lsan.supp:print_suppressions=0"

declare -A pids
for manifest in "${manifests[@]}"; do
  name=$(basename "$manifest" .fuzzer)
  binary=$(sed -n 's/^binary=//p' "$manifest")
  seeds=$(sed -n 's/^corpus=//p' "$manifest")
  seeder=$(sed -n 's/^seeder=//p' "$manifest")
  read -r -a options <<<"$(sed -n 's/^options=//p' "$manifest")"
  # New inputs go to a folder of the run, never into the source tree.
  corpus="$work/$name/corpus"
  mkdir -p "$corpus"
  dirs=("$corpus")
  [ -d "$seeds" ] && dirs+=("$seeds")
  if [ -n "$seeder" ]; then
    "$seeder" "$work/$name/seeds" >"$work/$name/seeder.log" 2>&1 || { echo "fuzz: $name: seeder failed" >&2; exit 1; }
    dirs+=("$work/$name/seeds")
  fi
  (
    cd "$work/$name"
    exec "$binary" -max_total_time="$seconds" -timeout=2 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$root/$build/artifacts/$name-" "${options[@]}" "$@" "${dirs[@]}" \
      >"$work/$name/fuzz.log" 2>&1
  ) &
  pids[$name]=$!
done

failed=()
for name in "${!pids[@]}"; do
  if wait "${pids[$name]}"; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$name/fuzz.log")
    echo "fuzz: $name: ok (${runs:-?} runs)"
  else
    failed+=("$name")
    echo "fuzz: $name: FAILED (log $work/$name/fuzz.log)"
    tail -n 40 "$work/$name/fuzz.log"
  fi
done
if [ "${#failed[@]}" -ne 0 ]; then
  echo "fuzz: findings in ${failed[*]}; inputs in $build/artifacts/" >&2
  exit 1
fi
