#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kestrova developers
# SPDX-License-Identifier: GPL-3.0-or-later
# kestrova.exe needs no DLL beyond those every Windows has: the DLLs it
# imports, as objdump reads them, are all in the list below.
#   imports.sh OBJDUMP PROGRAM
set -euo pipefail
objdump=$1 program=$2
# ADVAPI32 for the stack protector's random canary (libssp).
system="KERNEL32.dll USER32.dll GDI32.dll COMCTL32.dll msvcrt.dll ADVAPI32.dll"
imports=$("$objdump" -p "$program" | awk '/DLL Name:/ {print $3}')
echo "$program imports:" $imports
[[ -n $imports ]] || { echo "no imports read" >&2; exit 1; }
for dll in $imports; do
  [[ " $system " == *" $dll "* ]] || { echo "not a system DLL: $dll" >&2; exit 1; }
done
