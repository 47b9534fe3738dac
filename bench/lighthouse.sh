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
cmake --build --preset web --target kestrova_site kestrova_floor >/dev/null
(cd bench/lighthouse && npm ci --no-audit --no-fund --loglevel=error)
node bench/lighthouse/lighthouse.mjs "$PWD/build-web/web/site" "$PWD/build-web/web/floor" "${1:-5}"
