#!/usr/bin/env bash
# Builds everything and runs every test: the project with GCC at -O2 and its
# Debian package, installed, started and removed again; then the calculation
# core again with Clang at -O0, since its results must not depend on the
# compiler or the optimisation level.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh test

# A comma locale for the test that proves number texts ignore the locale.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  sudo=""
  [[ $(id -u) -eq 0 ]] || sudo="sudo"
  $sudo localedef -i de_DE -f UTF-8 de_DE.UTF-8 || echo "note: no German locale; its test will be skipped"
fi

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DKESTROVA_WERROR=ON
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"
bash scripts/package_test.sh

cmake -S . -B build-clang-O0 -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
  -DKESTROVA_BUILD_UI=OFF -DKESTROVA_BUILD_BENCH=OFF -DKESTROVA_WERROR=ON
cmake --build build-clang-O0 -j "$jobs"
ctest --test-dir build-clang-O0 --output-on-failure -j "$jobs"
