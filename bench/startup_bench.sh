#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kestrova developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up time (launch until the window is mapped) and resident memory after
# start, for kestrova and for a bare Qt 6 window with one line edit built
# alongside as the floor, alternating in one run under Xvfb; then the time
# of one keystroke's work (Rechnen with the label updates).
#   bash bench/startup_bench.sh [runs]      (default 21; builds the dev preset)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-21}
bash scripts/deps.sh test xvfb libx11-dev
cmake --preset dev >/dev/null
cmake --build --preset dev --target kestrova kestrova_bare_window kestrova_launch_timer kestrova_rechnen_bench >/dev/null

display=:$((80 + RANDOM % 9))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
sleep 0.5
export DISPLAY=$display XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}

declare -A ms kib
for i in $(seq "$runs"); do
  for prog in kestrova bare; do
    bin=./build-dev/ui/kestrova
    [[ $prog == bare ]] && bin=./build-dev/bench/kestrova_bare_window
    read -r t m < <(./build-dev/bench/kestrova_launch_timer "$bin" 300)
    ms[$prog]+="$t "
    kib[$prog]+="$m "
  done
done

median() { tr ' ' '\n' | grep -v '^$' | sort -g | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }
km=$(median <<<"${ms[kestrova]}"); bm=$(median <<<"${ms[bare]}")
kr=$(median <<<"${kib[kestrova]}"); br=$(median <<<"${kib[bare]}")
echo "runs: $runs each, alternating"
printf 'start-up to mapped window: kestrova %.1f ms, bare window %.1f ms, ratio %.2f (budget 1.20)\n' \
  "$km" "$bm" "$(awk -v a="$km" -v b="$bm" 'BEGIN {print a / b}')"
printf 'resident memory after start: kestrova %.1f MiB, bare window %.1f MiB, difference %.1f MiB (budget 8)\n' \
  "$(awk -v a="$kr" 'BEGIN {print a / 1024}')" "$(awk -v a="$br" 'BEGIN {print a / 1024}')" \
  "$(awk -v a="$kr" -v b="$br" 'BEGIN {print (a - b) / 1024}')"
./build-dev/bench/kestrova_rechnen_bench --benchmark_repetitions=9 --benchmark_report_aggregates_only=true 2>/dev/null |
  awk '/_median/ {printf "%s: %s %s (budget 50 us)\n", $1, $2, $3}'
