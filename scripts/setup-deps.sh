#!/usr/bin/env bash
# Install the Debian packages Quillmark needs to build, test and run, skipping
# those already installed. Needs root (or sudo).
set -euo pipefail

packages=(
  g++ cmake ninja-build python3 pkg-config
  clang libclang-rt-14-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libcli11-dev nlohmann-json3-dev libfreetype-dev libexpat1-dev
  qt6-base-dev qt6-svg-dev
  fonts-dejavu-core fonts-liberation2 fonts-wqy-microhei
  xvfb xauth
  help2man desktop-file-utils dpkg-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "setup-deps: run as root or install sudo" >&2; exit 1; }
  sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
