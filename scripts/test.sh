#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kestrova developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds everything and runs every test: the licence of every file; the
# project with GCC, its Debian package (checked by lintian, installed,
# started and removed again) and its source archive (the core built and
# tested from it); then every test again built
# by Clang at -O0 with the address and undefined-behaviour sanitizers (the
# results must not depend on the compiler or the optimisation level); the
# core's tests on aarch64, Windows and WebAssembly, and one corpus of runs
# through every build; the page in headless Chromium; then the program under
# Valgrind's memcheck, and each fuzzer for a minute.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh test

# Every file says under which licence it stands.
reuse lint

# A comma locale for the test that proves number texts ignore the locale.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  sudo=""
  [[ $(id -u) -eq 0 ]] || sudo="sudo"
  $sudo localedef -i de_DE -f UTF-8 de_DE.UTF-8 || echo "note: no German locale; its test will be skipped"
fi

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

# Every option each build relies on, whatever configured its folder before
# (scripts/run.sh builds into build/ without tests); a ctest that finds no
# test fails.
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DKESTROVA_BUILD_UI=ON -DKESTROVA_BUILD_TESTS=ON \
  -DKESTROVA_BUILD_BENCH=ON -DKESTROVA_SANITIZE=OFF -DKESTROVA_FUZZ=OFF -DKESTROVA_WERROR=ON
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure --no-tests=error -j "$jobs"
bash scripts/package_test.sh
bash scripts/source_test.sh

# Every test again, built by Clang at -O0 with AddressSanitizer and
# UndefinedBehaviorSanitizer; any report stops the test that made it.
cmake -S . -B build-asan -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug -DKESTROVA_BUILD_UI=ON \
  -DKESTROVA_BUILD_TESTS=ON -DKESTROVA_BUILD_BENCH=OFF -DKESTROVA_SANITIZE=ON -DKESTROVA_FUZZ=OFF -DKESTROVA_WERROR=ON
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:abort_on_error=1 \
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure --no-tests=error -j "$jobs"

bash scripts/cross_test.sh
bash scripts/page_test.sh

bash scripts/memcheck.sh
bash scripts/fuzz.sh "${FUZZ_SECONDS:-60}"
