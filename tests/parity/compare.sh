#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kestrova developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one generated corpus of runs (realistic values, values at the edge of
# the arithmetic and arbitrary texts, in runs of one model so that the hinge
# angle carries) through each build of parity_run, and compares every
# result with the native build's:
#   - the x86 builds (the native ones, Windows) must give identical texts
#     and faults: their long double is the same x87 extended format;
#   - aarch64 and WebAssembly, whose long double is the wider IEEE quad, must
#     give identical faults and the same kind of text, and identical texts
#     but where the hinge moment is the small difference of nearly equal
#     terms (a chord ratio below 1e-6, as with a total chord of 1e20 mm):
#     each such run is listed with its inputs. The two must agree with each
#     other exactly.
#   bash tests/parity/compare.sh RUNS NAME=COMMAND ...   (the first NAME is the reference)
# COMMAND is a parity_run, with its emulator if it needs one. ctest runs it
# as the test parity.targets of the dev build: ctest --preset parity.
set -euo pipefail
runs=$1
shift
for target in "$@"; do
  read -r -a command <<<"${target#*=}"
  program=${command[${#command[@]} - 1]}
  [[ -e "$program" ]] || { echo "parity: ${target%%=*}: $program is not built"; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

reference=${1%%=*}
read -r -a make <<<"${1#*=}"
"${make[@]}" --corpus "$runs" 20261215 >"$work/corpus"
echo "parity: $(wc -l <"$work/corpus") runs"
names=()
for target in "$@"; do
  name=${target%%=*}
  read -r -a command <<<"${target#*=}"
  "${command[@]}" <"$work/corpus" | tr -d '\r' >"$work/$name"
  names+=("$name")
done

quad=()
status=0
for name in "${names[@]:1}"; do
  case $name in aarch64 | wasm) quad+=("$name"); wide=1 ;; *) wide=0 ;; esac
  # One line per run: reference result, this target's result, the inputs.
  paste "$work/$reference" "$work/$name" "$work/corpus" | awk -F'\t' -v name="$name" -v wide="$wide" '
    function text(result) { n = split(result, part, "|"); return n == 3 ? part[1] "|" part[2] : result }
    function ratio(result) { n = split(result, part, "|"); return n == 3 ? part[3] + 0 : -1 }
    function number(result) { return result ~ /\|/ && result !~ /^Eingabefehler/ }
    function shown(input) { return length(input) > 40 ? substr(input, 1, 24) "...(" length(input) " bytes)" : input }
    text($1) == text($2) { next }
    { inputs = shown($4); for (i = 5; i <= NF; i++) inputs = inputs " | " shown($i) }
    wide && number($1) && number($2) && ratio($1) >= 0 && ratio($1) < 1e-6 {
      listed++
      printf "  %s, run %d, E %s: %s instead of %s; inputs %s\n", name, NR, ratio($1), text($2), text($1), inputs
      next
    }
    { failed++; printf "  %s, run %d DIFFERS: %s instead of %s; inputs %s %s\n", name, NR, $2, $1, $3, inputs }
    END {
      printf "parity: %s: %d runs identical, %d with other last digits where terms cancel, %d failing\n",
             name, NR - listed - failed, listed, failed
      exit failed > 0
    }' >"$work/report-$name" || status=1
  grep '^parity:' "$work/report-$name"
done

if ((${#quad[@]} == 2)); then
  if cmp -s "$work/${quad[0]}" "$work/${quad[1]}"; then
    echo "parity: ${quad[0]} and ${quad[1]} agree on every run"
  else
    echo "parity: ${quad[0]} and ${quad[1]} differ from each other"
    status=1
  fi
fi
# Every summary first, then each listed run: ctest keeps only the beginning
# of a passing test's output.
for name in "${names[@]:1}"; do grep -v '^parity:' "$work/report-$name" || true; done
exit $status
