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
# packages deps.sh installs, and shows that the home folder and /tmp gained
# nothing; on CI (CI set) it also makes the German locale the locale test
# needs and installs the package once with apt. It ends with one line that
# counts every test case of every runner, after a line for each skipped one.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD
bash scripts/deps.sh test

# What the test command could leave behind: every path in the home folder
# but this repository's, and /tmp's entries with the X servers' sockets
# (their folder itself is the machine's, made by the first X server to run).
start=$(date +%s)
home_and_tmp() {
  find "$HOME" -xdev -path "$repo" -prune -o -print 2>/dev/null || true
  find /tmp -mindepth 1 -maxdepth 1 ! -path /tmp/.X11-unix 2>/dev/null || true
  find /tmp/.X11-unix -mindepth 1 -maxdepth 1 2>/dev/null || true
}
before=$(home_and_tmp | sort -T "$repo")

checks=()  # the steps outside ctest: NAME=passed, failed or skipped
builds=()  # the build folders whose tests ran
finish() {
  local status=$?
  trap - EXIT
  # New paths, and files of the home folder changed since the start; seen
  # twice, a moment apart, so that a file a program is just removing (or
  # this check's own sorting) does not count.
  local left
  changed() {
    {
      comm -13 <(echo "$before") <(home_and_tmp | sort -T "$repo")
      find "$HOME" -xdev -path "$repo" -prune -o ! -type d -newermt "@$start" -print 2>/dev/null || true
    } | sort -u -T "$repo"
  }
  left=$(changed)
  sleep 2
  left=$(comm -12 <(echo "$left") <(changed))
  if [[ -z $left ]]; then
    echo "The home folder and /tmp gained nothing."
    checks+=("home folder and /tmp unchanged=passed")
  else
    echo "In the home folder and /tmp, new or changed since the test command started:"
    head -n 40 <<<"$left" | sed 's/^/  /'
    (($(wc -l <<<"$left") <= 40)) || echo "  … $(($(wc -l <<<"$left") - 40)) more"
    if [[ -n ${CI:-} ]]; then
      checks+=("home folder and /tmp unchanged=failed")
    else
      echo "skipped off CI: home folder and /tmp unchanged: other programs of this machine may have written these"
      checks+=("home folder and /tmp unchanged=skipped")
    fi
  fi
  local counted=0
  python3 scripts/count_tests.py "${checks[@]/#/--check=}" "${builds[@]}" || counted=$?
  ((status != 0)) || status=$counted
  exit "$status"
}
trap finish EXIT

# Every file says under which licence it stands.
if reuse lint; then
  checks+=("reuse lint=passed")
else
  checks+=("reuse lint=failed")
  exit 1
fi

if [[ -n "${CI:-}" ]] && ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  sudo=""
  [[ $(id -u) -eq 0 ]] || sudo="sudo"
  $sudo localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi

# Each build's reports of this run only (see count_tests.py).
workflow() {
  rm -rf "build-$1/reports"
  builds+=("build-$1")
  cmake --workflow --preset "$1" || { echo "test command: the workflow of preset $1 failed"; exit 1; }
}
export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$(nproc)}
for preset in dev asan aarch64 windows web; do
  workflow "$preset"
done
ctest --preset parity || { echo "test command: the parity test failed"; exit 1; }
workflow fuzz
workflow release
workflow dist
