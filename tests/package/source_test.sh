#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kestrova developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the source archive of a build, checks that it holds no build
# folders, npm modules or editor files, and builds and tests the calculation
# core from it in a folder of its own.
# Its tests' cases are reported in JUnit's form in REPORT.
#   bash tests/package/source_test.sh BUILD REPORT     (ctest runs it as package.source)
set -euo pipefail
build=$1 report=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$build" && cpack --config CPackSourceConfig.cmake -B "$work/out" >/dev/null)
archive=$(ls "$work"/out/*.tar.gz)
echo "source archive: $(basename "$archive") ($(tar -tzf "$archive" | wc -l) entries)"
unwanted=$(tar -tzf "$archive" | grep -E '/build[^/]*/|/node_modules/|/\.git/|~$|\.swp$' || true)
[[ -z "$unwanted" ]] || { echo "source_test: the archive holds what it should not:"; echo "$unwanted"; exit 1; }

tar -xzf "$archive" -C "$work"
source=$(echo "$work"/kestrova-*/)
# The core and form/ with their tests: what builds with no toolkit at all.
cmake -S "$source" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKESTROVA_BUILD_UI=OFF \
  -DKESTROVA_BUILD_TESTS=ON -DKESTROVA_WERROR=ON >/dev/null
cmake --build "$work/build" >/dev/null
ctest --test-dir "$work/build" --no-tests=error -j "$(nproc)" --output-junit "$report" | tail -n 3
