#!/usr/bin/env bash
# Installs the Debian packages the build needs (only those missing) and builds into build/.
set -euo pipefail
cd "$(dirname "$0")/.."
PKGS=(cmake g++ pkg-config libsdl2-dev libbullet-dev libsqlite3-dev nlohmann-json3-dev
      libfribidi-dev libfontconfig-dev libfreetype-dev libepoxy-dev libstb-dev libgl1-mesa-dri
      xvfb xauth fonts-dejavu-core fonts-noto-core libgtest-dev libgmock-dev libbenchmark-dev)
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}" >/dev/null
fi
BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo}
cmake -S . -B build -DCMAKE_BUILD_TYPE="$BUILD_TYPE" >/dev/null
cmake --build build -j"$(nproc)"
