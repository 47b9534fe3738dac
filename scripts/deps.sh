#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kestrova developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian 12 packages that building Kestrova needs: the desktop
# program by default, the page with "web", everything the tests use with
# "test"; plus any package named after that. Checks first, so a ready
# machine installs nothing. With --list, it names them, one a line, and
# installs nothing (the downloads' .buildinfo files start from that list).
#   bash scripts/deps.sh [--list] [web|test] [package ...]
set -euo pipefail
list=false
if [[ ${1:-} == --list ]]; then
  list=true
  shift
fi

# python3 turns the texts' translations into tables of C++ as it builds.
program=(cmake ninja-build g++ pkgconf python3 librsvg2-bin qt6-base-dev qt6-svg-dev libxcb1-dev fonts-liberation2
  qt6-translations-l10n)
# The page: Node renders it (and runs emscripten's tools), esbuild makes
# its style sheets and scripts small.
web=(cmake ninja-build python3 librsvg2-bin emscripten nodejs esbuild googletest)
packages=("${program[@]}")
case "${1:-}" in
  web)
    packages=("${web[@]}")
    shift
    ;;
  test)
    packages+=("${web[@]}" clang libgtest-dev libbenchmark-dev locales qt6-base-private-dev desktop-file-utils
      appstream dpkg-dev file gettext valgrind libclang-rt-14-dev lintian mandoc man-db reuse
      g++-aarch64-linux-gnu qemu-user g++-mingw-w64-x86-64-posix wine64 fonts-wine chromium
      imagemagick nsis p7zip-full python3-pefile unzip xvfb xdotool xfoil gnuplot-nox python3 python3-pytest devscripts
      strip-nondeterminism diffoscope-minimal
      reprotest faketime disorderfs)
    # npm comes with Node.js from most sources; Debian packs it apart.
    command -v npm >/dev/null || packages+=(npm)
    shift
    ;;
esac
packages+=("$@")
if $list; then
  printf '%s\n' "${packages[@]}"
  exit 0
fi

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
if ((${#missing[@]} > 0)); then
  sudo=""
  [[ $(id -u) -eq 0 ]] || sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
