#!/usr/bin/env bash
# Screenshots of the splash, the home page and a running exercise at 1280x800 and
# 1024x600, under Xvfb, for looking at the screen by eye:
#   scripts/screenshots.sh [output folder]     (default: build/screenshots)
# Uses the test build (build/, tests on); writes <size>-splash.png, -home.png, -hint.png,
# -help.png, -exercise.png. With a private HOME whose settings hold interface/language=en the
# shots are in English.
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-build/screenshots}"
mkdir -p "$out"
out="$(cd "$out" && pwd)"
cmake -S . -B build -G Ninja -DOMBRIX_BUILD_TESTS=ON > /dev/null
cmake --build build --target homeshot
for size in 1280x800 1024x600; do
  ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s "-screen 0 ${size}x24" \
    build/tests/grovanemainwindow/homeshot "$out/$size"
  echo "$out/$size-splash.png, -home.png, -hint.png, -help.png, -exercise.png"
done
