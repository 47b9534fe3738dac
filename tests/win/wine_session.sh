#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kestrova developers
# SPDX-License-Identifier: GPL-3.0-or-later
# One Wine session for a test run: an X server of its own (Xvfb, no window
# manager) and a fresh Wine prefix, made once and used by every test that
# runs a Windows program with a window. What Wine writes stays in the
# session's folder, which stop removes: the prefix, a home of its own with
# Wine's menu builder switched off (it would put a desktop entry for every
# Start menu entry an installer makes into the user's own menus), and the
# temporary files, the lock folder of Wine's server among them.
#   wine_session.sh start FOLDER [desktop [HOLDER.exe]]
#                                    makes the session in FOLDER; with
#                                    "desktop", on a Windows desktop of its own
#                                    (see below), which HOLDER.exe, run for the
#                                    whole session, keeps open
#   wine_session.sh run FOLDER CMD…  runs CMD in it
#   wine_session.sh stop FOLDER      ends it and removes FOLDER
set -euo pipefail
action=$1 folder=$2
shift 2
desktop=${1:-} holder=${2:-}
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver
state=$folder/env

case $action in
  start)
    [[ -e $folder ]] && "$0" stop "$folder"
    mkdir -p "$folder"/{home,tmp}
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
    home=$folder/home
    cat >"$state" <<END
export WINEPREFIX=$folder/prefix DISPLAY=:$display WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml,winemenubuilder.exe=
export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share XDG_CACHE_HOME=$home/.cache
export TMPDIR=$folder/tmp
END
    # shellcheck source=/dev/null
    source "$state"
    "$wine" wineboot --init </dev/null >/dev/null 2>&1
    # Wine's own fonts (Debian's fonts-wine), which this Wine does not find
    # where Debian puts them: among them Marlett, whose symbols are the
    # caption's buttons and the box's close button, and MS Sans Serif, the
    # window's design font.
    cp /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null || true
    # With no window manager to manage them, Wine's windows are its own to
    # place and activate; a managed one would wait two seconds at every
    # close for a window manager's answer.
    "$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f </dev/null >/dev/null 2>&1
    # On a desktop of its own, one X window, Wine moves the focus between its
    # windows by itself, as Windows does. Without it, an X server with no
    # window manager hands the input focus from window to window: after an
    # error box it sometimes gives it to no window for a moment, after the
    # program's window was already active again, and Wine then reports that
    # window inactive; keys typed in that moment are lost. The tests use a
    # desktop; the screenshots, which need each window as an X window, do not.
    if [[ $desktop == desktop ]]; then
      "$wine" reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f </dev/null >/dev/null 2>&1
      "$wine" reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1280x1024 /f </dev/null >/dev/null 2>&1
    fi
    "$wineserver" --wait
    # A server that stays for the whole run, so that no test waits for one.
    setsid "$wineserver" --persistent </dev/null >/dev/null 2>&1
    # Wine closes a desktop a second after its last program ends; a program
    # started in that moment may not start. The holder stays on it until
    # the server ends.
    if [[ -n $holder ]]; then
      setsid "$wine" "$holder" </dev/null >/dev/null 2>&1 &
    fi
    echo "Wine session in $folder on display :$display"
    ;;
  run)
    # shellcheck source=/dev/null
    source "$state"
    # Through a file: Wine's own services, started by the first program
    # of the session, live on and would hold a pipe open to the end.
    log=$(mktemp "$folder/run.XXXXXX")
    status=0
    "$@" >"$log" 2>&1 || status=$?
    cat "$log"
    rm -f "$log"
    # A program that fails without a word still says how it ended.
    ((status == 0)) || echo "wine_session: $* ended with status $status" >&2
    exit "$status"
    ;;
  stop)
    [[ -e $folder ]] || exit 0
    if [[ -f $state ]]; then
      # shellcheck source=/dev/null
      source "$state"
      "$wineserver" --kill 2>/dev/null || true
      # Until the server has gone: it removes its socket on the way out.
      "$wineserver" --wait 2>/dev/null || true
    fi
    if [[ -f $folder/xvfb.pid ]]; then
      xvfb=$(cat "$folder/xvfb.pid")
      kill "$xvfb" 2>/dev/null || true
      # Until it has gone: it removes its socket and lock file on the way out.
      for _ in $(seq 100); do
        kill -0 "$xvfb" 2>/dev/null || break
        sleep 0.05
      done
    fi
    rm -rf "$folder"
    ;;
  *)
    echo "usage: $0 start|run|stop FOLDER [COMMAND…]" >&2
    exit 2
    ;;
esac
