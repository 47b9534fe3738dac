#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kestrova developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The page's test tooling: playwright-core from npm, at the version the lock
# file names. It downloads no browser: the tests drive Debian's Chromium.
set -euo pipefail
cd "$(dirname "$0")/.."
# npm comes with Node.js from most sources; Debian packs it apart.
command -v npm >/dev/null || bash scripts/deps.sh web npm
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
