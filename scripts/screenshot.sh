#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kestrova developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the real window under Xvfb to PNG files, at scale 1 and scale 2,
# the Windows program under Wine at 100 % and 200 % and with its error box,
# and the page in headless Chromium at desktop and phone sizes:
#   bash scripts/screenshot.sh [output-dir]     (default: docs/)
# Builds the program (release preset), the Windows program (windows preset)
# and the page (web preset) first.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs}
mkdir -p "$out"
bash scripts/deps.sh test xvfb x11-utils imagemagick
export NODE_PATH=/usr/share/nodejs
for preset in release windows web; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" >/dev/null
done

shoot() {  # scale, file
  local scale=$1 file=$2 display=:$((90 + RANDOM % 9))
  Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp &
  local xvfb=$!
  trap 'kill $xvfb 2>/dev/null || true' RETURN
  sleep 0.5
  DISPLAY=$display QT_SCALE_FACTOR=$scale ./build-release/ui/kestrova &
  local app=$!
  local id=""
  for _ in $(seq 50); do
    id=$(DISPLAY=$display xwininfo -root -tree 2>/dev/null | awk '/\("kestrova" "kestrova"\)/ {print $1; exit}')
    [[ -n "$id" ]] && break
    sleep 0.1
  done
  sleep 0.5
  DISPLAY=$display import -window "$id" "$file"
  kill "$app" 2>/dev/null || true
  wait "$app" 2>/dev/null || true
  echo "$file"
}
shoot 1 "$out/kestrova.png"
shoot 2 "$out/kestrova@2x.png"

# The Windows program in a Wine session of its own (tests/win/wine_session.sh).
session=$(mktemp -u "${TMPDIR:-/tmp}/kestrova-shots.XXXXXX")
bash tests/win/wine_session.sh start "$session" >/dev/null
trap 'bash tests/win/wine_session.sh stop "$session"' EXIT
wine=/usr/lib/wine/wine64
geometry() {  # the X window's "WIDTHxHEIGHT+X+Y" with that exact name, once it is mapped
  bash tests/win/wine_session.sh run "$session" xwininfo -root -tree | grep -F "\"$1\": (" |
    grep -o '[0-9]*x[0-9]*+[0-9]*+[0-9]*' | head -1 || true
}
shoot_windows() {  # dpi, file, program; the picture holds the windows named in the rest
  local dpi=$1 file=$2 program=$3
  shift 3
  bash tests/win/wine_session.sh run "$session" "$wine" reg add 'HKCU\Control Panel\Desktop' \
    /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null
  local output
  output=$(mktemp)
  KESTROVA_EXE=$PWD/build-windows/win/kestrova.exe bash tests/win/wine_session.sh run "$session" "$wine" "$program" \
    >"$output" &
  local app=$! left=100000 top=100000 right=0 bottom=0
  for name in "$@"; do
    for _ in $(seq 100); do
      [[ -n $(geometry "$name") ]] && break
      sleep 0.1
    done
  done
  # Once they have settled at their size for the screen's scale.
  sleep 1
  for name in "$@"; do
    IFS='x+' read -r w h x y <<<"$(geometry "$name")"
    ((x < left)) && left=$x
    ((y < top)) && top=$y
    ((x + w > right)) && right=$((x + w))
    ((y + h > bottom)) && bottom=$((y + h))
  done
  bash tests/win/wine_session.sh run "$session" import -window root -crop "$((right - left))x$((bottom - top))+$left+$top" \
    +repage "$file"
  bash tests/win/wine_session.sh run "$session" /usr/lib/wine/wineserver -k 2>/dev/null || true
  wait "$app" 2>/dev/null || true
  rm -f "$output"
  bash tests/win/wine_session.sh run "$session" /usr/lib/wine/wineserver -p
  echo "$file"
}
caption=$(node -p 'require("./build-web/web/form.json").caption')  # the window's, as the build wrote it
shoot_windows 96 "$out/kestrova-windows.png" build-windows/win/kestrova.exe "$caption"
shoot_windows 192 "$out/kestrova-windows@2x.png" build-windows/win/kestrova.exe "$caption"
shoot_windows 96 "$out/kestrova-windows-box.png" build-windows/tests/win/kestrova_open_error_box.exe kestrova

(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
node tests/web/screenshot.mjs "$out"
