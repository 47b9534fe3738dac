#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kestrova developers
# SPDX-License-Identifier: GPL-3.0-or-later
# kestrova.exe under Wine: start-up until its window is shown, against a bare
# Win32 window with one edit built the same way (compiler, flags, static run
# time, manifest), alternating in one run in a Wine session of its own
# (Xvfb, a fresh prefix); and the program's size.
#   bash bench/windows_startup_bench.sh [runs]      (default 21; builds the windows preset)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-21}
bash scripts/deps.sh test
cmake --preset windows >/dev/null
cmake --build --preset windows --target kestrova_win_exe kestrova_bare_win32_window kestrova_win_launch_timer >/dev/null

session=$(mktemp -u "${TMPDIR:-/tmp}/kestrova-bench.XXXXXX")
bash tests/win/wine_session.sh start "$session" >/dev/null
trap 'bash tests/win/wine_session.sh stop "$session"' EXIT
read -r kestrova bare ratio < <(bash tests/win/wine_session.sh run "$session" /usr/lib/wine/wine64 \
  build-windows/bench/kestrova_win_launch_timer.exe "$runs" build-windows/win/kestrova.exe \
  build-windows/bench/kestrova_bare_win32_window.exe | tr -d '\r')
echo "runs: $runs each, alternating, under Wine $(/usr/lib/wine/wine64 --version)"
printf 'start-up to shown window: kestrova.exe %.1f ms, bare Win32 window %.1f ms, ratio %.2f (budget 1.20)\n' \
  "$kestrova" "$bare" "$ratio"
printf 'kestrova.exe: %d bytes, static, imports %s\n' "$(stat -c %s build-windows/win/kestrova.exe)" \
  "$(x86_64-w64-mingw32-objdump -p build-windows/win/kestrova.exe | awk '/DLL Name:/ {printf "%s ", $3}')"
