#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kestrova developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The page against a floor page (the same markup and diagram without the
# core), its time per keystroke and its size, in headless Chromium; and the
# same loads on a phone with its CPU four times slower.
#   bash bench/page_bench.sh [loads] [baseline-site]
# (loads default 21; builds the web preset). A baseline site, the site/
# folder of another build, is measured alongside: first result and keystrokes.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh web chromium
export NODE_PATH=/usr/share/nodejs
cmake --preset web >/dev/null
cmake --build --preset web --target kestrova_site kestrova_floor page_examples >/dev/null
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
site=$PWD/build-web/web/site
KESTROVA_SITE=$site node bench/page_bench.mjs "$site" "$PWD/build-web/web/floor" "${1:-21}" ${2:+"$(realpath "$2")"}
