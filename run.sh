#!/usr/bin/env bash
# Builds the game and starts it.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"

source scripts/install-packages.sh
install_packages
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target Zephrane Zephrane_nos -j "${JOBS:-$(nproc)}"
exec ./build/Zephrane
