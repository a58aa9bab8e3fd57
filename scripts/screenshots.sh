#!/usr/bin/env bash
# Screenshots of the pages a pupil and a teacher reach, for looking at the screen by eye:
#   scripts/screenshots.sh [output folder]     (default: build/screenshots)
# Uses the test build (build/, tests on). Each run has a private home, so that no language
# or setting of an earlier run (or of the user) leaks into the pictures.
# Bare Xvfb at 1280x800 and 1024x600: <size>-<fr|en>-<anonymous|signedon>-splash.png,
# -open.png, -home.png, -hint.png, -help.png, -exercise.png, -question.png, -signon.png.
# On a desktop (openbox frames the window; a 24 px panel is kept free at the bottom of the
# screen with openbox's margins, as a panel's strut does), at 1024x600 and 1280x800:
# <size>-wm-<fr|en>-*.png for the same road, and <size>-wm-<fr|en>-editor-*.png for the
# editor's pages (home, exercises, instructions, listen, listen-play, pictures, save,
# abstract, publish).
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-build/screenshots}"
mkdir -p "$out"
out="$(cd "$out" && pwd)"
cmake -S . -B build -G Ninja -DOMBRIX_BUILD_TESTS=ON > /dev/null
cmake --build build --target homeshot editorshot translations

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

# run <size> <command...>: under Xvfb of that size, from the build folder (where the
# translations are), with a fresh private home.
run() {
  local size="$1"; shift
  local home
  home="$(mktemp -d "$scratch/home.XXXXXX")"
  mkdir -p "$home/runtime" && chmod 700 "$home/runtime"
  (cd build && HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
    XDG_CACHE_HOME="$home/.cache" XDG_RUNTIME_DIR="$home/runtime" ASAN_OPTIONS=detect_leaks=0 \
    xvfb-run -a -s "-screen 0 ${size}x24" "$@")
}

for size in 1280x800 1024x600; do
  for lang in fr en; do
    for sign in anonymous signedon; do
      opts=()
      [ "$lang" = en ] && opts+=(en)
      [ "$sign" = signedon ] && opts+=(signedon)
      run "$size" tests/grovanemainwindow/homeshot "$out/$size-$lang-$sign" "${opts[@]}"
      echo "$out/$size-$lang-$sign-*.png"
    done
  done
done

# On a desktop: a window manager with a panel.
if ! command -v openbox > /dev/null; then
  echo "openbox is missing (scripts/install-deps.sh installs it): no desktop screenshots" >&2
  exit 0
fi
sed 's#<bottom>0</bottom>#<bottom>24</bottom>#' /etc/xdg/openbox/rc.xml > "$scratch/rc.xml"
cat > "$scratch/desktop.sh" <<'RUN'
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
chmod +x "$scratch/desktop.sh"
for size in 1024x600 1280x800; do
  for lang in fr en; do
    opts=(wm)
    editor=("$size")
    [ "$lang" = en ] && opts+=(en) && editor+=(en)
    run "$size" "$scratch/desktop.sh" "$scratch/rc.xml" tests/grovanemainwindow/homeshot "$out/$size-wm-$lang" "${opts[@]}"
    run "$size" "$scratch/desktop.sh" "$scratch/rc.xml" tests/grovanemainwindow/editorshot "$out/$size-wm-$lang-editor" "${editor[@]}"
    echo "$out/$size-wm-$lang-*.png"
  done
done
