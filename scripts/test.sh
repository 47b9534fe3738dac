#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kestrova developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds every build of CMakePresets.json and runs its tests: the licence of
# every file; the development build (GCC, every test of the core, form/ and
# the window, memcheck); every test again built by Clang at -O0 with the
# address and undefined-behaviour sanitizers; the core's tests on aarch64,
# Windows and WebAssembly, the page in headless Chromium, and one corpus of
# runs compared across all of them; each fuzzer for a minute; the Debian
# package and the source archive of the release build; and every download
# with its bill of materials, built twice and compared byte for byte.
# It leaves the machine as it found it but for the build folders and the
# packages deps.sh installs; on CI (CI set) it also makes the German locale
# the locale test needs and installs the package once with apt.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh test

# Every file says under which licence it stands.
reuse lint

if [[ -n "${CI:-}" ]] && ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  sudo=""
  [[ $(id -u) -eq 0 ]] || sudo="sudo"
  $sudo localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi

export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$(nproc)}
for preset in dev asan aarch64 windows web; do
  cmake --workflow --preset "$preset"
done
ctest --preset parity
cmake --workflow --preset fuzz
cmake --workflow --preset release
cmake --workflow --preset dist
