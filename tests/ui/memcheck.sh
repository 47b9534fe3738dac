#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kestrova developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts kestrova under Valgrind's memcheck on the offscreen platform, closes
# it as the session would (SIGTERM closes its window), and fails when a
# "definitely lost" block was allocated by our own code: the first frame
# after the allocator is in the kestrova namespace or in main.
#   bash tests/ui/memcheck.sh PROGRAM      (ctest runs it as ui.memcheck)
set -euo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
log=$work/memcheck.log
mkdir -m 700 "$work/runtime"
XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=offscreen valgrind --tool=memcheck --leak-check=full \
  --show-leak-kinds=definite --num-callers=30 --log-file="$log" "$program" &
pid=$!
# Up once the program idles in its event loop: its CPU time stops growing
# (memcheck runs Qt's start-up many times slower than usual).
cpu() { awk '{print $14 + $15}' "/proc/$pid/stat" 2>/dev/null || echo gone; }
last=0 still=0
for _ in $(seq 120); do
  sleep 1
  now=$(cpu)
  [[ "$now" == gone ]] && break
  # Idle under memcheck still costs a tick or two a second.
  if ((now - last <= 3)); then ((++still >= 2)) && break; else still=0; fi
  last=$now
done
kill -TERM "$pid"
rc=0
wait "$pid" || rc=$?
echo "kestrova under memcheck ended with exit code $rc"
grep -E "definitely lost:|ERROR SUMMARY" "$log" || true
ours=$(awk '
  /are definitely lost in loss record/ { record = 1; allocator = 1; next }
  record && /^==[0-9]+== *$/ { record = 0; next }
  record && /(at|by) 0x/ {
    if (allocator && $0 ~ /malloc|calloc|realloc|operator new|memalign/) next
    if (allocator) { allocator = 0; if ($0 ~ /kestrova::|: main \(/) print }
  }' "$log")
if [[ $rc -ne 0 ]]; then
  echo "memcheck: kestrova did not end with exit code 0"; cat "$log"; exit 1
fi
if [[ -n "$ours" ]]; then
  echo "memcheck: definitely lost blocks allocated by our own code:"; echo "$ours"; cat "$log"; exit 1
fi
echo "memcheck: no definitely lost block from our own code"
