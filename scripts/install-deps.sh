#!/usr/bin/env bash
# Installs the Debian packages that are missing, and only those. Safe to run
# again.
#
#   install-deps.sh                  what building, running and testing need
#                                    (scripts/test.sh)
#   install-deps.sh --program        what building and running the program
#                                    needs (scripts/run.sh)
#   install-deps.sh --list [--program]
#                                    prints those packages, one a line, and
#                                    installs nothing
set -euo pipefail

# Building and running the program.
program_packages=(
  cmake g++ make
  qt6-base-dev qt6-base-dev-tools libgl-dev libx11-dev
  nlohmann-json3-dev
  fonts-liberation shared-mime-info qt6-wayland
)

# Testing it besides: the tests' libraries, the compilers and formatter of
# the checks, the displays and tools of the end-to-end tests, and the
# package tools.
test_packages=(
  pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  clang clang-format libclang-rt-14-dev
  xvfb xauth xdotool x11-utils imagemagick openbox
  weston libweston-10-dev
  dbus-daemon at-spi2-core python3-gi gir1.2-atspi-2.0
  fonts-dejavu-core poppler-utils
  python3 dpkg-dev
  desktop-file-utils appstream appstream-compose lintian libglib2.0-bin xdg-utils libfile-mimeinfo-perl
)

list_only=0
program_only=0
for argument in "$@"; do
  case $argument in
    --list) list_only=1 ;;
    --program) program_only=1 ;;
    *) echo "usage: install-deps.sh [--list] [--program]" >&2; exit 2 ;;
  esac
done

packages=("${program_packages[@]}")
if [ "$program_only" -eq 0 ]; then
  packages+=("${test_packages[@]}")
fi
if [ "$list_only" -eq 1 ]; then
  printf '%s\n' "${packages[@]}"
  exit 0
fi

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
