#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kestrova developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the real window under Xvfb to PNG files, at scale 1 and scale 2,
# with a note (a decimal comma in Ca, a deflection of 30 degrees the linkage
# cannot reach), with two texts read as something else, and with
# "Eingabefehler" and its reason; the Windows program under Wine at 100 % and
# 200 %, with the first two notes, the two texts and "Eingabefehler", and with
# its error box, and in English at start and with the comma in Ca; and the
# page in headless Chromium at desktop and phone sizes, with the same notes,
# with two misread texts and with "Eingabefehler" and its reason, and on a
# phone with Ca's help in sight:
#   bash scripts/screenshot.sh [output-dir]     (default: docs/)
# Builds the program (release preset), the Windows program (windows preset)
# and the page (web preset) first. The window's shots are in German, each
# named so (LANGUAGE=de) whatever this machine's language, and two again in
# English: at start and with the comma.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs}
mkdir -p "$out"
bash scripts/deps.sh test xvfb x11-utils imagemagick xdotool
export NODE_PATH=/usr/share/nodejs
for preset in release windows web; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" >/dev/null
done

# A field's place in tab order, from 0, and how many fields there are, as
# the build wrote them.
tab_index() {
  node -p "require('./build-web/web/form.json').fields.findIndex(f => f.id === '$1')"
}
fields=$(node -p "require('./build-web/web/form.json').fields.length")

shoot() {  # language, scale, file, and FIELD=TEXT for each text typed over a field's first
  local language=$1 scale=$2 file=$3 named display
  shift 3
  # On the first free display, which Xvfb names once it accepts clients.
  exec {named}< <(exec Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp 2>/dev/null)
  local xvfb=$!
  trap 'kill $xvfb 2>/dev/null || true' RETURN
  read -r display <&"$named"
  exec {named}<&-
  display=:$display
  LANGUAGE=$language DISPLAY=$display QT_SCALE_FACTOR=$scale ./build-release/ui/kestrova &
  local app=$!
  local id=""
  for _ in $(seq 50); do
    id=$(DISPLAY=$display xwininfo -root -tree 2>/dev/null | awk '/\("kestrova" "kestrova"\)/ {print $1; exit}')
    [[ -n "$id" ]] && break
    sleep 0.1
  done
  sleep 0.5
  if (($# > 0)); then
    DISPLAY=$display xdotool windowfocus --sync "$id"
    local at=0 field text to
    for change in "$@"; do
      field=${change%%=*} text=${change#*=}
      to=$(tab_index "$field")
      # Tab from the field the focus is in: entered so, a field's text is selected.
      for _ in $(seq $(((to - at + fields) % fields))); do DISPLAY=$display xdotool key Tab; done
      DISPLAY=$display xdotool type --delay 50 "$text"
      at=$to
    done
    sleep 0.5
  fi
  DISPLAY=$display import -window "$id" "$file"
  kill "$app" 2>/dev/null || true
  wait "$app" 2>/dev/null || true
  echo "$file"
}
shoot de 1 "$out/kestrova.png"
shoot de 2 "$out/kestrova@2x.png"
shoot de 1 "$out/kestrova-ca-comma.png" "TCa=0,5"
shoot de 1 "$out/kestrova-deflection-30.png" "Teta=30"
shoot de 1 "$out/kestrova-two-misreads.png" "TCa=0,5" "TSH=7.5 "
shoot de 1 "$out/kestrova-input-error.png" "TTK=200"
shoot en 1 "$out/kestrova-en.png"
shoot en 1 "$out/kestrova-en-ca-comma.png" "TCa=0,5"

# The Windows program in a Wine session of its own (tests/win/wine_session.sh).
session=$(mktemp -u "${TMPDIR:-/tmp}/kestrova-shots.XXXXXX")
bash tests/win/wine_session.sh start "$session" >/dev/null
trap 'bash tests/win/wine_session.sh stop "$session"' EXIT
wine=/usr/lib/wine/wine64
geometry() {  # the X window's "WIDTHxHEIGHT+X+Y" with that exact name, once it is mapped
  bash tests/win/wine_session.sh run "$session" xwininfo -root -tree | grep -F "\"$1\": (" |
    grep -o '[0-9]*x[0-9]*+[0-9]*+[0-9]*' | head -1 || true
}
shoot_windows() {  # language, dpi, file, the window's name, program and its arguments
  local language=$1 dpi=$2 file=$3 name=$4 program=$5
  shift 5
  bash tests/win/wine_session.sh run "$session" "$wine" reg add 'HKCU\Control Panel\Desktop' \
    /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null
  local output
  output=$(mktemp)
  # Straight into a file of its own: what the session's run prints comes
  # only once the program has ended. In the language's locale, from which
  # Wine gives the program the user's UI language.
  KESTROVA_EXE=$PWD/build-windows/win/kestrova.exe bash tests/win/wine_session.sh run "$session" \
    bash -c 'exec "$@" >"$0"' "$output" env LC_ALL="$language" "$wine" "$program" "$@" &
  local app=$!
  for _ in $(seq 100); do
    [[ -n $(geometry "$name") ]] && break
    sleep 0.1
  done
  # The texts typed, if any (kestrova_type_texts says so).
  if (($# > 0)); then
    for _ in $(seq 300); do
      grep -q typed "$output" && break
      sleep 0.1
    done
  fi
  # Once it has settled at its size for the screen's scale.
  sleep 1
  local w h x y
  IFS='x+' read -r w h x y <<<"$(geometry "$name")"
  bash tests/win/wine_session.sh run "$session" import -window root -crop "${w}x$h+$x+$y" +repage "$file"
  bash tests/win/wine_session.sh run "$session" /usr/lib/wine/wineserver -k 2>/dev/null || true
  wait "$app" 2>/dev/null || true
  rm -f "$output"
  bash tests/win/wine_session.sh run "$session" /usr/lib/wine/wineserver -p
  echo "$file"
}
caption=$(node -p 'require("./build-web/web/form.json").caption')  # the window's, as the build wrote it
shoot_windows de 96 "$out/kestrova-windows.png" "$caption" build-windows/win/kestrova.exe
shoot_windows de 192 "$out/kestrova-windows@2x.png" "$caption" build-windows/win/kestrova.exe
shoot_windows de 96 "$out/kestrova-windows-ca-comma.png" "$caption" build-windows/tests/win/kestrova_type_texts.exe \
  "TCa=0,5"
shoot_windows de 96 "$out/kestrova-windows-deflection-30.png" "$caption" \
  build-windows/tests/win/kestrova_type_texts.exe "Teta=30"
shoot_windows de 96 "$out/kestrova-windows-two-misreads.png" "$caption" \
  build-windows/tests/win/kestrova_type_texts.exe "TCa=0,5" "TSH=7.5 "
shoot_windows de 96 "$out/kestrova-windows-input-error.png" "$caption" \
  build-windows/tests/win/kestrova_type_texts.exe "TTK=200"
shoot_windows de 96 "$out/kestrova-windows-box.png" kestrova build-windows/tests/win/kestrova_open_error_box.exe
shoot_windows en 96 "$out/kestrova-windows-en.png" "$caption" build-windows/win/kestrova.exe
shoot_windows en 96 "$out/kestrova-windows-en-ca-comma.png" "$caption" \
  build-windows/tests/win/kestrova_type_texts.exe "TCa=0,5"

(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
node tests/web/screenshot.mjs "$out"
