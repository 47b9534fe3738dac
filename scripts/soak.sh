#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kestrova developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs tests again and again on a busy machine: one busy process per core
# the whole time, as when other builds share it, so that a test which
# depends on how fast the machine answers fails here rather than some day
# on CI. Each preset's tests run N times in a row with ctest (as many at
# once as CTEST_PARALLEL_LEVEL says, by default one per core, as the test
# command runs them); "test-command" runs the README's test command itself
# N times. Every build must have been built before. Prints each run's
# outcome, then the failures per test; exits with 1 when any run failed.
# The output of a ctest run that failed stays in build-PRESET/soak-N.log.
#   bash scripts/soak.sh N [PRESET|test-command ...]    (presets: dev web windows)
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:?how many rounds}
shift
(($# > 0)) || set -- dev web windows
export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$(nproc)}

# The load: a plain busy loop per core, ended by its own process ids
# whichever way this script ends.
busy=()
stop_load() {
  ((${#busy[@]} == 0)) || kill "${busy[@]}" 2>/dev/null || true
  busy=()
}
trap stop_load EXIT
trap "exit 130" INT TERM
for _ in $(seq "$(nproc)"); do
  (while :; do :; done) &
  busy+=("$!")
done
echo "soak: $(nproc) busy processes, $rounds rounds of: $*"

declare -A failures=()  # test -> how many runs it failed in
runs=0 failed_runs=0
for what in "$@"; do
  for round in $(seq "$rounds"); do
    runs=$((runs + 1))
    if [[ $what == test-command ]]; then
      log=$(mktemp)
      status=0
      bash scripts/test.sh >"$log" 2>&1 || status=$?
      # The test command's count names each failed case on a line of its own.
      names=$(sed -n 's/^failed: //p' "$log")
      ((status == 0)) || [[ -n $names ]] || names="test command (status $status; see its output)"
      tail -n 1 "$log" | sed "s/^/soak: $what $round: /"
      rm -f "$log"
    else
      rm -rf "build-$what/reports" && mkdir "build-$what/reports"
      log=build-$what/soak-$round.log
      status=0
      ctest --preset "$what" >"$log" 2>&1 || status=$?
      count=$(python3 scripts/count_tests.py "build-$what" || true)
      names=$(sed -n 's/^failed: //p' <<<"$count")
      ((status == 0)) || [[ -n $names ]] || names="ctest --preset $what (status $status, no report of a failed test)"
      echo "soak: $what $round: $(tail -n 1 <<<"$count")"
      # ctest's output stays for a run that failed.
      ((status != 0)) || rm -f "$log"
    fi
    [[ -z $names ]] && continue
    failed_runs=$((failed_runs + 1))
    while IFS= read -r name; do
      failures[$name]=$((${failures[$name]:-0} + 1))
    done <<<"$names"
  done
done
stop_load

echo "soak: $runs runs, $failed_runs with a failure"
for name in "${!failures[@]}"; do
  echo "soak: failed ${failures[$name]} of $rounds: $name"
done | sort
((failed_runs == 0))
