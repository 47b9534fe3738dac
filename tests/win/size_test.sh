#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kestrova developers
# SPDX-License-Identifier: GPL-3.0-or-later
# kestrova.exe is as large as the README's table of measurements says, to
# the byte and in KiB, and no larger than the budget the table gives it.
#   size_test.sh README PROGRAM
set -euo pipefail
readme=$1 program=$2
row=$(grep -F '| `kestrova.exe`, static, stripped, hardened |' "$readme") || {
  echo "size_test: the README has no row for kestrova.exe's size" >&2
  exit 1
}
pattern='\| ([0-9]+) KiB \(([0-9,]+) bytes\) \| – \| at most ([0-9,]+) bytes \|$'
[[ $row =~ $pattern ]] || { echo "size_test: the README's row reads: $row" >&2; exit 1; }
kib=${BASH_REMATCH[1]} bytes=${BASH_REMATCH[2]//,/} budget=${BASH_REMATCH[3]//,/}
size=$(stat -c %s "$program")
echo "kestrova.exe: $size bytes; the README: $kib KiB ($bytes bytes), at most $budget bytes"
((size <= budget)) || { echo "size_test: kestrova.exe is over its budget" >&2; exit 1; }
((size == bytes && (size + 512) / 1024 == kib)) || {
  grouped=$(rev <<<"$size" | sed 's/[0-9]\{3\}/&,/g; s/,$//' | rev)
  echo "size_test: the README should say $(((size + 512) / 1024)) KiB ($grouped bytes)" >&2
  exit 1
}
