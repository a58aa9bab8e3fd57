#!/usr/bin/env bash
# Screenshots of the splash, the home page and a running exercise at 1280x800 and
# 1024x600, under Xvfb, for looking at the screen by eye:
#   scripts/screenshots.sh [output folder]     (default: build/screenshots)
# Uses the test build (build/, tests on); writes <size>-<fr|en>-<anonymous|signedon>-splash.png,
# -home.png, -hint.png, -help.png,
# -exercise.png, -question.png.
# Then the same road on a desktop: openbox frames the window and a 24 px panel is kept
# free at the bottom of the screen (openbox margins, as a panel's strut does), written as
# <size>-wm-<fr|en>-anonymous-*.png.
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

# On a desktop: a window manager with a panel.
if ! command -v openbox > /dev/null; then
  echo "openbox is missing (scripts/install-deps.sh installs it): no desktop screenshots" >&2
  exit 0
fi
desktop="$(mktemp -d)"
trap 'rm -rf "$desktop"' EXIT
sed 's#<bottom>0</bottom>#<bottom>24</bottom>#' /etc/xdg/openbox/rc.xml > "$desktop/rc.xml"
cat > "$desktop/run.sh" <<'RUN'
#!/usr/bin/env bash
# Inside the X server: the window manager first, then the program; the manager ends with it.
rc="$1"; shift
openbox --config-file "$rc" 2> /dev/null &
wm=$!
sleep 1
status=0
"$@" || status=$?
kill "$wm" 2> /dev/null || true
exit "$status"
RUN
chmod +x "$desktop/run.sh"
for size in 1024x600 1280x800; do
  for lang in fr en; do
    opts=(wm)
    [ "$lang" = en ] && opts+=(en)
    (cd build && ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s "-screen 0 ${size}x24" \
      "$desktop/run.sh" "$desktop/rc.xml" tests/grovanemainwindow/homeshot "$out/$size-wm-$lang-anonymous" "${opts[@]}")
    echo "$out/$size-wm-$lang-anonymous-splash.png, -home.png, -hint.png, -help.png, -exercise.png, -question.png"
  done
done
