#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kestrova developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the real window under Xvfb to PNG files, at scale 1 and scale 2,
# and the page in headless Chromium at desktop and phone sizes:
#   bash scripts/screenshot.sh [output-dir]     (default: docs/)
# Builds the program (release preset) and the page (web preset) first.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs}
mkdir -p "$out"
bash scripts/deps.sh test xvfb x11-utils imagemagick
export NODE_PATH=/usr/share/nodejs
for preset in release web; do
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

(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
node tests/web/screenshot.mjs "$out"
