#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kestrova developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The core's tests on the other targets Kestrova is built for: 64-bit Arm
# Linux (static, under qemu-user), 64-bit Windows (static, under Wine) and
# WebAssembly (under Node, with the page built beside them); then one corpus
# of runs through every build, compared by scripts/parity.sh.
#   bash scripts/cross_test.sh      (after scripts/test.sh's native builds, which parity compares with)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh test
jobs=$(nproc)

# Every option these builds rely on; the WebAssembly one is the page's too.
options=(-DCMAKE_BUILD_TYPE=Release -DKESTROVA_BUILD_UI=OFF -DKESTROVA_BUILD_TESTS=ON -DKESTROVA_BUILD_BENCH=OFF
  -DKESTROVA_SANITIZE=OFF -DKESTROVA_FUZZ=OFF -DKESTROVA_WERROR=ON)
# Wine in a prefix of its own, quietly, without offering to fetch Mono or Gecko.
export WINEPREFIX=$PWD/build-mingw/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export NODE_PATH=/usr/share/nodejs

cmake -S . -B build-aarch64 --toolchain cmake/toolchains/aarch64-linux-gnu.cmake "${options[@]}" >/dev/null
cmake -S . -B build-mingw --toolchain cmake/toolchains/x86_64-w64-mingw32.cmake "${options[@]}" >/dev/null
bash scripts/page.sh --build-only >/dev/null
for build in build-aarch64 build-mingw build-web; do
  echo "== $build"
  cmake --build "$build" -j "$jobs" >/dev/null
  ctest --test-dir "$build" --output-on-failure --no-tests=error
done

bash scripts/parity.sh 120000 \
  native=build/tests/parity/parity_run \
  native-clang-O0=build-asan/tests/parity/parity_run \
  aarch64="qemu-aarch64 build-aarch64/tests/parity/parity_run" \
  windows="/usr/lib/wine/wine64 build-mingw/tests/parity/parity_run.exe" \
  wasm="node --no-experimental-fetch build-web/tests/parity/parity_run.js"
