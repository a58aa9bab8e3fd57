#!/usr/bin/env bash
# Screenshots of the splash, the home page and a running exercise at 1280x800 and
# 1024x600, under Xvfb, for looking at the screen by eye:
#   scripts/screenshots.sh [output folder]     (default: build/screenshots)
# Uses the test build (build/, tests on); writes <size>-<fr|en>-<anonymous|signedon>-splash.png,
# -home.png, -hint.png, -help.png,
# -exercise.png, -question.png.
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-build/screenshots}"
mkdir -p "$out"
out="$(cd "$out" && pwd)"
cmake -S . -B build -G Ninja -DOMBRIX_BUILD_TESTS=ON > /dev/null
cmake --build build --target homeshot translations
for size in 1280x800 1024x600; do
  for lang in fr en; do
    for sign in anonymous signedon; do
      opts=()
      [ "$lang" = en ] && opts+=(en)
      [ "$sign" = signedon ] && opts+=(signedon)
      # From the build folder, where the translations are.
      (cd build && ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s "-screen 0 ${size}x24" \
        tests/grovanemainwindow/homeshot "$out/$size-$lang-$sign" "${opts[@]}")
      echo "$out/$size-$lang-$sign-splash.png, -home.png, -hint.png, -help.png, -exercise.png, -question.png"
    done
  done
done
