#!/usr/bin/env bash
# Installs everything the build, the tests and the program need on a fresh Debian 12 machine.
set -euo pipefail
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
PKGS=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl1-mesa-dev libxcb1-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-urw-base35 fontconfig
  xvfb xauth xdotool x11-utils python3-xlib openbox fluxbox icewm
  dbus at-spi2-core python3-pyatspi
  binutils-mingw-w64-x86-64
)
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ "${#missing[@]}" -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
