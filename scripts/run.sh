#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kestrova developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Kestrova and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
# Every option this build relies on, so that whatever configured build/
# before (the test command, say) cannot change what is built here.
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DKESTROVA_BUILD_UI=ON -DKESTROVA_BUILD_TESTS=OFF \
  -DKESTROVA_BUILD_BENCH=OFF -DKESTROVA_SANITIZE=OFF -DKESTROVA_FUZZ=OFF
cmake --build build -j "$(nproc)" --target kestrova
exec ./build/ui/kestrova
