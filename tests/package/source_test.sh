#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kestrova developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the source archive (cpack --config CPackSourceConfig.cmake, from
# ./build), checks that it holds no build folders, npm modules or editor
# files, and builds and tests the calculation core from it in a folder of
# its own.
set -euo pipefail
cd "$(dirname "$0")/.."
(cd build && cpack --config CPackSourceConfig.cmake >/dev/null)
archive=$(ls -t build/kestrova-*.tar.gz | head -n 1)
echo "source archive: $archive ($(tar -tzf "$archive" | wc -l) entries)"
unwanted=$(tar -tzf "$archive" | grep -E '/build[^/]*/|/node_modules/|/\.git/|~$|\.swp$' || true)
[[ -z "$unwanted" ]] || { echo "source_test: the archive holds what it should not:"; echo "$unwanted"; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tar -xzf "$archive" -C "$work"
source=$(echo "$work"/kestrova-*)
cmake -S "$source" -B "$work/build" -DCMAKE_BUILD_TYPE=Release -DKESTROVA_BUILD_UI=OFF -DKESTROVA_BUILD_TESTS=ON \
  -DKESTROVA_BUILD_BENCH=OFF -DKESTROVA_SANITIZE=OFF -DKESTROVA_FUZZ=OFF -DKESTROVA_WERROR=ON >/dev/null
cmake --build "$work/build" -j "$(nproc)" >/dev/null
ctest --test-dir "$work/build" --no-tests=error -j "$(nproc)" | tail -n 3
