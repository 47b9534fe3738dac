#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kestrova developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Medians of the calculation core's benchmarks, with the conversions as
# ratios against the standard library's on the same inputs in the same run.
#   bash bench/calc_bench.sh [repetitions]      (default 15; builds the dev preset)
set -euo pipefail
cd "$(dirname "$0")/.."
reps=${1:-15}
bash scripts/deps.sh test
cmake --preset dev >/dev/null
cmake --build --preset dev --target kestrova_calc_bench >/dev/null
./build-dev/bench/kestrova_calc_bench --benchmark_repetitions="$reps" --benchmark_report_aggregates_only=true \
  --benchmark_format=csv 2>/dev/null | awk -F, '
  /_median"/ { name = $1; gsub(/"|_median/, "", name); ns[name] = $4 }
  END {
    printf "RecalcRun, default texts:   %7.1f ns (budget 500)\n", ns["RecalcRunDefaults"]
    printf "RecalcRun, rotating texts:  %7.1f ns (budget 500)\n", ns["RecalcRunRotating"]
    printf "ReadNumber %.1f ns, std::from_chars %.1f ns: ratio %.2f (budget 2)\n",
           ns["ReadNumber"], ns["FromChars"], ns["ReadNumber"] / ns["FromChars"]
    printf "FormatNumber %.1f ns, std::to_chars fixed 1 %.1f ns: ratio %.2f (budget 2)\n",
           ns["FormatNumber"], ns["ToCharsFixed1"], ns["FormatNumber"] / ns["ToCharsFixed1"]
  }'
