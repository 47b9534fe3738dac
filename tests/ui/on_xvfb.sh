#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kestrova developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on an X server of its own, with no window manager and no
# session bus: Xvfb on the first display no other server holds, which Xvfb
# picks and names itself once it accepts clients, so that tests started at
# once each get their own. Then ends the server, and waits until it has
# removed its socket and lock file.
#   bash tests/ui/on_xvfb.sh COMMAND…
set -euo pipefail
exec {named}< <(exec Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp 2>/dev/null)
xvfb=$!
display=""
read -r display <&"$named" || true
if [[ -z $display ]]; then
  echo "on_xvfb.sh: Xvfb did not start" >&2
  exit 1
fi
# Nor a session bus: without one named, D-Bus would start one through the X
# server (autolaunch), which outlives the command, or fail to and leak. An
# address of no known kind names none.
status=0
DISPLAY=:$display DBUS_SESSION_BUS_ADDRESS=disabled: "$@" || status=$?
kill "$xvfb"
wait "$xvfb" 2>/dev/null || true
exit "$status"
