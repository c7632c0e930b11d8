#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the program need (only
# those missing), then configures and builds. Runs as root, or through sudo.
#   scripts/setup.sh [build-dir]
set -euo pipefail

here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build}"

packages=(
  g++ cmake ninja-build make pkg-config
  qt6-base-dev libqt6sql6-sqlite libqt6svg6 qt6-image-formats-plugins qt6-translations-l10n
  libssl-dev openssl
  libgtest-dev libgmock-dev googletest
  libbenchmark-dev libpolyclipping-dev libboost-dev
  clang libclang-rt-dev clang-format
  fonts-wine fonts-liberation2 fontconfig
  poppler-utils xvfb ccache
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ "${#missing[@]}" -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -q
  "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

cmake -S "$here" -B "$build" -G Ninja ${QUODREL_CMAKE_ARGS:-}
cmake --build "$build" -j "$(nproc)"
