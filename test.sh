#!/usr/bin/env bash
# Builds everything with the sanitizers and warnings as errors, then runs every test.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"

source scripts/install-packages.sh
install_packages
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZEPHRANE_SANITIZE=ON -DZEPHRANE_WERROR=ON
cmake --build build-test -j "${JOBS:-$(nproc)}"
# The resources once more from scratch with CMake's default generator, both
# tables at once, as a build without Ninja makes them: each picture, sound
# and tune is made by one step only, never twice at the same time.
rm -rf build-make
cmake -S . -B build-make -G "Unix Makefiles" -DZEPHRANE_TESTS=OFF -DZEPHRANE_BENCH=OFF >/dev/null
make -C build-make/assets --no-print-directory -j "${JOBS:-$(nproc)}" >build-make/resources.log ||
  { cat build-make/resources.log; exit 1; }
twice=$(sed -n 's/^\[ *[0-9]*%\] \(Rendering .*\|Compiling tune .*\)/\1/p' build-make/resources.log | sort | uniq -d)
[ -z "$twice" ] || { echo "made twice by the Makefile build:"; echo "$twice"; exit 1; }
cd build-test
ctest --output-on-failure -j8
