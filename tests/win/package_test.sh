#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kestrova developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows packages as users get them: CPack writes the archive and the
# installer; the archive holds the program, the licence and both read-mes;
# the installer, run silently under Wine, puts the program under Program
# Files with a Start menu entry and an uninstaller, which removes them again.
#   package_test.sh BUILD-DIR NAME-VERSION      (in the Wine session)
set -euo pipefail
build=$1 base=$2
wine=/usr/lib/wine/wine64
cd "$build"
cpack --config CPackConfig.cmake >/dev/null

listing=$(unzip -Z1 "$base.zip" | sort | tr '\n' ' ')
expected="$base/ $base/LICENSE.txt $base/LIESMICH.txt $base/README.txt $base/THIRD-PARTY.txt $base/kestrova.exe "
[[ $listing == "$expected" || $listing == "${expected#"$base/ "}" ]] || {
  echo "the archive holds: $listing" >&2
  exit 1
}

drive=$WINEPREFIX/drive_c
target=$drive/Kestrova-test
rm -rf "$target"
"$wine" "$base.exe" /S '/D=C:\Kestrova-test'
[[ -f $target/kestrova.exe && -f $target/Uninstall.exe && -f $target/LIESMICH.txt ]] || {
  echo "not installed: $(ls "$target" 2>&1)" >&2
  exit 1
}
cmp "$target/kestrova.exe" "_CPack_Packages/win64/NSIS/$base/kestrova.exe"
shortcut=$(find "$drive" -path '*Start Menu/Programs/Kestrova/Kestrova.lnk' | head -1)
[[ -n $shortcut ]] || { echo "no Start menu entry" >&2; exit 1; }
strings -a "$shortcut" | grep -qi 'Kestrova-test\\kestrova.exe' || { echo "the entry starts no kestrova.exe" >&2; exit 1; }
"$wine" reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Kestrova' /v UninstallString >/dev/null

# In place (_?=): the uninstaller otherwise runs from a copy and returns at once.
"$wine" "$target/Uninstall.exe" /S '_?=C:\Kestrova-test'
[[ ! -e $target/kestrova.exe && ! -e $shortcut ]] || { echo "not uninstalled" >&2; exit 1; }
rm -rf "$target"
echo "archive, installer, Start menu entry and uninstaller as expected"
