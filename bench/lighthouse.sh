#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kestrova developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Lighthouse's mobile and desktop audits of the page against a bare floor
# page (the same diagram, eight plain inputs, two outputs, no style, no
# script), both served uncompressed from 127.0.0.1, in Debian's Chromium;
# prints the medians as a table. A baseline site, the site/ folder of
# another build, is audited in the same turns.
#   bash bench/lighthouse.sh [runs] [baseline-site]      (default 5; builds the web preset)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh web chromium
export NODE_PATH=/usr/share/nodejs
cmake --preset web >/dev/null
cmake --build --preset web --target kestrova_site >/dev/null
(cd bench/lighthouse && npm ci --no-audit --no-fund --loglevel=error)
node bench/lighthouse/lighthouse.mjs "$PWD/build-web/web/site" "${1:-5}" ${2:+"$(realpath "$2")"}
