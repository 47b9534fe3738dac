#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kestrova developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Lighthouse's mobile and desktop audits of the page against a floor page
# (the same markup, style and diagram without the core), both served from
# 127.0.0.1, in Debian's Chromium; prints the medians as a table.
#   bash bench/lighthouse.sh [runs]      (default 5; builds the web preset)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh web chromium
export NODE_PATH=/usr/share/nodejs
cmake --preset web >/dev/null
cmake --build --preset web >/dev/null
(cd bench/lighthouse && npm ci --no-audit --no-fund --loglevel=error)
site=$PWD/build-web/web/site
page=$(node -e 'console.log(JSON.parse(require("fs").readFileSync(process.argv[1])).page)' "$site/../form.json")
floor=$(mktemp -d)
trap 'rm -rf "$floor"' EXIT
cp -r "$site/." "$floor"
node --no-experimental-fetch build-web/web/page_generator.js web/kestrova.html.in "$floor/$page" --floor
node bench/lighthouse/lighthouse.mjs "$site" "$floor" "${1:-5}"
