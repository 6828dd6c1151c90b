#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need,
# and only those that are missing. Safe to run again.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev
  clang clang-format libclang-rt-14-dev
  libx11-dev
  xvfb xauth xdotool x11-utils imagemagick openbox
  weston libweston-10-dev qt6-wayland
  dbus-daemon at-spi2-core python3-gi gir1.2-atspi-2.0
  fonts-liberation fonts-dejavu-core poppler-utils
  python3 dpkg-dev shared-mime-info
  desktop-file-utils appstream lintian libglib2.0-bin xdg-utils libfile-mimeinfo-perl
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing missing packages: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
