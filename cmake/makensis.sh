#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Kestrova developers
# SPDX-License-Identifier: GPL-3.0-or-later
# makensis as CPack runs it (CPACK_NSIS_EXECUTABLE), with the uninstaller's
# list of files in a fixed order: CPack writes a "Delete" line for each
# installed file in the order its folder lists them, which differs from one
# file system to another, and so would the installer.
for arg in "$@"; do
  case $arg in
    *.nsi)
      awk '/^  Delete "\$INSTDIR\\/ { block = block $0 "\n"; next }
        block != "" { fflush(); printf "%s", block | "LC_ALL=C sort"; close("LC_ALL=C sort"); block = "" }
        { print }' "$arg" >"$arg.sorted" && mv "$arg.sorted" "$arg"
      ;;
  esac
done
exec makensis "$@"
