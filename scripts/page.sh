#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kestrova developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the page: the calculation core compiled to WebAssembly with Debian's
# emscripten, and the window as HTML, all in build-web/web/site/. Open
# kestrova.html there in any browser, or put the folder on any static web
# host.
#   bash scripts/page.sh [--build-only]     (without it, opens the page where a desktop is)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh web
# Debian's em++ runs its tools under Node and finds their modules here.
export NODE_PATH=/usr/share/nodejs
# The options of the test command's build of this folder, so that neither
# undoes the other's.
emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release -DKESTROVA_BUILD_UI=OFF -DKESTROVA_BUILD_TESTS=ON \
  -DKESTROVA_BUILD_BENCH=OFF -DKESTROVA_SANITIZE=OFF -DKESTROVA_FUZZ=OFF -DKESTROVA_WERROR=ON >/dev/null
cmake --build build-web -j "$(nproc)" --target kestrova_site page_generator
echo "The page: $PWD/build-web/web/site/kestrova.html"
if [[ "${1:-}" != "--build-only" && -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]] && command -v xdg-open >/dev/null; then
  xdg-open "$PWD/build-web/web/site/kestrova.html"
fi
