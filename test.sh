#!/usr/bin/env bash
# Builds everything with the sanitizers and warnings as errors, then runs every test.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"

source scripts/install-packages.sh
install_packages
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZEPHRANE_SANITIZE=ON -DZEPHRANE_WERROR=ON
cmake --build build-test -j "${JOBS:-$(nproc)}"
cd build-test
ctest --output-on-failure -j8
