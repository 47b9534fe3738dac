#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kestrova developers
# SPDX-License-Identifier: GPL-3.0-or-later
# One Wine session for a test run: an X server of its own (Xvfb, no window
# manager) and a fresh Wine prefix in a temporary folder, made once and used
# by every test that runs a Windows program with a window.
#   wine_session.sh start STATE     makes the session, writes STATE
#   wine_session.sh run STATE CMD…  runs CMD in it
#   wine_session.sh stop STATE      ends it and removes the prefix
set -euo pipefail
action=$1 state=$2
shift 2
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver

case $action in
  start)
    [[ -f $state ]] && "$0" stop "$state"
    folder=$(mktemp -d "${TMPDIR:-/tmp}/kestrova-wine.XXXXXX")
    # The first display number that no other X server holds.
    display=100
    while [[ -e /tmp/.X11-unix/X$display || -e /tmp/.X$display-lock ]]; do display=$((display + 1)); done
    # Detached from ctest's output, which would otherwise wait for it.
    setsid Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp </dev/null >/dev/null 2>&1 &
    echo "$!" >"$folder/xvfb.pid"
    for _ in $(seq 100); do
      [[ -e /tmp/.X11-unix/X$display ]] && break
      sleep 0.05
    done
    cat >"$state" <<END
export WINEPREFIX=$folder/prefix DISPLAY=:$display WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=
session_folder=$folder
END
    # shellcheck source=/dev/null
    source "$state"
    "$wine" wineboot --init </dev/null >/dev/null 2>&1
    # With no window manager to manage them, Wine's windows are its own to
    # place and activate; a managed one would wait two seconds at every
    # close for a window manager's answer.
    "$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f </dev/null >/dev/null 2>&1
    "$wineserver" --wait
    # A server that stays for the whole run, so that no test waits for one.
    setsid "$wineserver" --persistent </dev/null >/dev/null 2>&1
    echo "Wine session in $folder on display :$display"
    ;;
  run)
    # shellcheck source=/dev/null
    source "$state"
    # Through a file: Wine's own services, started by the first program
    # of the session, live on and would hold a pipe open to the end.
    log=$(mktemp "$session_folder/run.XXXXXX")
    status=0
    "$@" >"$log" 2>&1 || status=$?
    cat "$log"
    rm -f "$log"
    exit "$status"
    ;;
  stop)
    [[ -f $state ]] || exit 0
    # shellcheck source=/dev/null
    source "$state"
    "$wineserver" --kill 2>/dev/null || true
    kill "$(cat "$session_folder/xvfb.pid")" 2>/dev/null || true
    rm -rf "$session_folder" "$state"
    ;;
  *)
    echo "usage: $0 start|run|stop STATE [COMMAND…]" >&2
    exit 2
    ;;
esac
