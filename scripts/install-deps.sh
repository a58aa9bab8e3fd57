#!/usr/bin/env bash
# Installs every Debian package that the build, the program and the tests need.
# Adds Debian's non-free component (the speech engine lives there) when it is missing.
# Does nothing when everything is already installed.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config
  qtbase5-dev qtmultimedia5-dev libqt5svg5-dev libqt5multimedia5-plugins
  qttools5-dev-tools qttools5-dev libquazip1-qt5-dev libexiv2-dev
  libttspico-dev libttspico-data libttspico0 libvorbis-dev libogg-dev
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  xvfb xauth fonts-dejavu-core fonts-sil-andika python3 openssl
  pulseaudio pulseaudio-utils zip unzip zlib1g-dev
  qttranslations5-l10n
  clang libclang-rt-14-dev clang-format
  qt5keychain-dev gnome-keyring libsecret-tools dbus dbus-x11
  iproute2 util-linux
  openbox
)

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ "${#missing[@]}" -eq 0 ]; then
  exit 0
fi

# The component itself, not "non-free-firmware", in the files apt reads (it skips other
# extensions in sources.list.d, such as "*.disabled").
has_nonfree() {
  local files=(/etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources)
  grep -qsE '^[^#]*[[:space:]]non-free([[:space:]]|$)' "${files[@]}" 2>/dev/null
}

if ! has_nonfree; then
  deb822=/etc/apt/sources.list.d/debian.sources
  if [ -f "$deb822" ]; then
    # Same mirror and key as the machine's own main entry.
    uris=$(awk '/^URIs:/{print; exit}' "$deb822")
    signed=$(awk '/^Signed-By:/{print; exit}' "$deb822")
    {
      echo "Types: deb"
      echo "$uris"
      echo "Suites: bookworm"
      echo "Components: non-free"
      [ -n "$signed" ] && echo "$signed"
    } | $SUDO tee /etc/apt/sources.list.d/grovane-non-free.sources >/dev/null
  elif [ -f /etc/apt/sources.list ]; then
    line=$(grep -E '^deb\s' /etc/apt/sources.list | grep -v -- '-security' | grep -v -- '-updates' | head -n 1)
    if [ -n "$line" ]; then
      mirror=$(echo "$line" | sed -E 's/^deb\s+(\[[^]]*\]\s+)?//' | awk '{print $1}')
      opts=$(echo "$line" | grep -oE '\[[^]]*\]' || true)
      echo "deb ${opts:+$opts }$mirror bookworm non-free" | $SUDO tee /etc/apt/sources.list.d/grovane-non-free.list >/dev/null
    fi
  fi
fi

$SUDO apt-get update
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
