#!/usr/bin/env bash
# Installs the Debian packages the game needs, only when one is missing (run as root, or
# with sudo available).
set -euo pipefail
packages=(
  build-essential cmake pkg-config
  libsqlite3-dev libbox2d-dev libgtest-dev libgmock-dev googletest libbenchmark-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev fonts-nanum
  libcairo2-dev xvfb xauth
  xfonts-base x11-utils  # the window tests: SDL's message box under Xvfb, and measuring it
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
