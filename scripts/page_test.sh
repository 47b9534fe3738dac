#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kestrova developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The page's tests in Debian's headless Chromium, driven by Playwright
# (playwright-core from npm, which downloads no browser).
#   bash scripts/page_test.sh      (builds the page in ./build-web)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh test
bash scripts/page.sh --build-only >/dev/null
bash scripts/page_deps.sh
KESTROVA_SITE=$PWD/build-web/web/site node --test tests/web/
