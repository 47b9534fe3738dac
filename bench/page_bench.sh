#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kestrova developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The page against a floor page (the same markup and diagram without the
# core), its time per keystroke and its size, in headless Chromium; and the
# same loads on a phone with its CPU four times slower.
#   bash bench/page_bench.sh [loads]      (default 21; builds the web preset)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh web chromium
export NODE_PATH=/usr/share/nodejs
cmake --preset web >/dev/null
cmake --build --preset web >/dev/null
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
site=$PWD/build-web/web/site
page=$(node -e 'console.log(JSON.parse(require("fs").readFileSync(process.argv[1])).page)' "$site/../form.json")
floor=$(mktemp -d)
trap 'rm -rf "$floor"' EXIT
cp -r "$site/." "$floor"
node --no-experimental-fetch build-web/web/page_generator.js web/kestrova.html.in "$floor/$page" --floor
KESTROVA_SITE=$site node bench/page_bench.mjs "$site" "$floor" "${1:-21}"
