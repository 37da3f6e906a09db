#!/usr/bin/env bash
# Builds the game and starts it.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"

# Installs the Debian packages of debian-packages.txt that are missing; the
# package lists are refreshed only when an install cannot find something.
install_packages() {
  local missing=() pkg sudo=()
  while read -r pkg; do
    pkg=${pkg%%#*}
    pkg=${pkg//[[:space:]]/}
    [ -n "$pkg" ] || continue
    dpkg -s "$pkg" >/dev/null 2>&1 || missing+=("$pkg")
  done <debian-packages.txt
  [ ${#missing[@]} -eq 0 ] && return 0
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  echo "Installing: ${missing[*]}"
  if ! "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"; then
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
  fi
}

install_packages
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target Zephrane Zephrane_nos -j "${JOBS:-$(nproc)}"
exec ./build/Zephrane
