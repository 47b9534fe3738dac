#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kestrova developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets with Clang and runs each for a bounded time on
# a copy of its seed corpus (tests/fuzz/corpus/<target>). A failing input is
# kept in build-fuzz/artifacts/ and printed in Base64.
#   bash scripts/fuzz.sh [seconds-per-target]     (default 60)
# For a longer hunt: bash scripts/fuzz.sh 3600, or run one target by hand:
#   ./build-fuzz/tests/fuzz/recalc_run_fuzz -max_total_time=3600 my-corpus tests/fuzz/corpus/recalc_run
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTROVA_FUZZ=ON -DKESTROVA_SANITIZE=OFF \
  -DKESTROVA_BUILD_UI=OFF -DKESTROVA_BUILD_TESTS=OFF -DKESTROVA_BUILD_BENCH=OFF -DKESTROVA_WERROR=ON >/dev/null
cmake --build build-fuzz -j "$(nproc)" >/dev/null
artifacts="$PWD/build-fuzz/artifacts"
mkdir -p "$artifacts"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for target in read_number format_number recalc_run; do
  mkdir -p "$work/$target"
  echo "fuzzing $target for ${seconds}s"
  (cd "$work" && "$OLDPWD/build-fuzz/tests/fuzz/${target}_fuzz" -max_total_time="$seconds" -timeout=10 \
    -artifact_prefix="$artifacts/" -print_final_stats=1 "$work/$target" "$OLDPWD/tests/fuzz/corpus/$target" 2>&1 | grep -E "^(Done|stat::number_of_executed_units)|ERROR|check failed|SUMMARY|Base64|Test unit written" ) ||
    { echo "fuzz: $target failed"; exit 1; }
done
echo "fuzz: all targets ran ${seconds}s each without a finding"
