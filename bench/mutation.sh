#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kestrova developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Stryker's mutation score of the page's scripts (web/boot.js,
# web/choose.js, web/kestrova.js) against the page's own tests in Debian's
# Chromium: each mutant is rendered into a page of its own and the tests
# run until one fails. Prints the score and every mutant that survived; the
# reports are in build-web/mutation/ (report.html, report.json). Takes hours
# for all of them; Stryker's own options narrow it, such as one file or a
# few lines:
#   bash bench/mutation.sh [stryker options]      (builds the web preset)
#   bash bench/mutation.sh --mutate web/boot.js
#   bash bench/mutation.sh --mutate web/kestrova.js:200-235
# KESTROVA_MUTATION_TESTS names the test files to run (default: all of
# tests/web/, start and page first).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh web chromium
export NODE_PATH=/usr/share/nodejs
cmake --preset web >/dev/null
cmake --build --preset web --target kestrova_site page_examples >/dev/null
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
(cd bench/mutation && npm ci --no-audit --no-fund --loglevel=error)

export KESTROVA_SOURCE=$PWD KESTROVA_SITE=$PWD/build-web/web/site KESTROVA_MUTATION=$PWD/build-web/mutation
# The build's own command that renders the page, which page_tests.sh runs
# again on each mutant's sources.
KESTROVA_RENDER=$(ninja -C build-web -t commands web/floor.html | grep -F -e " --pages ")
export KESTROVA_RENDER
rm -rf "$KESTROVA_MUTATION"
mkdir -p "$KESTROVA_MUTATION"
bench/mutation/node_modules/.bin/stryker run bench/mutation/stryker.config.mjs "$@"
