#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kestrova developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The page's load against a floor page (the same markup and diagram without
# the core), its time per keystroke and its size, in headless Chromium.
#   bash bench/page_bench.sh [loads]      (default 21; builds the page in ./build-web)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/page.sh --build-only
bash scripts/page_deps.sh
floor=$(mktemp -d)
trap 'rm -rf "$floor"' EXIT
cp -r build-web/web/site/. "$floor"
node --no-experimental-fetch build-web/web/page_generator.js web/kestrova.html.in "$floor/kestrova.html" --floor
node bench/page_bench.mjs "$PWD/build-web/web/site" "$floor" "${1:-21}"
