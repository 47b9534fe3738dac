#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kestrova developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows packages as users get them: CPack writes the archive and the
# installer; the archive holds the program, the licence, the notices and
# both read-mes, each text with Windows' line ends, as installed too; the
# installer carries a version resource with the product's name and
# version, and, run silently under Wine, puts the program under Program
# Files with a Start menu entry and an uninstaller, and enters it in
# Windows' list of installed programs as Windows reads it; the uninstaller
# removes every file and registry key the installer made. The program in
# the archive and the one installed are hardened (tests/package/hardening_test.sh).
#   package_test.sh BUILD-DIR NAME-VERSION PRODUCT VERSION OBJDUMP     (in the Wine session)
set -euo pipefail
build=$1 base=$2 product=$3 version=$4 objdump=$5
hardening=$(dirname "$0")/../package/hardening_test.sh
wine=/usr/lib/wine/wine64
cd "$build"
cpack --config CPackConfig.cmake >/dev/null
work=$(mktemp -d "$build/package_test.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "package_test: $*" >&2; exit 1; }
# Every file but the programs in the folder ends each line in CR LF, as
# Windows' Notepad before 2018 needs it: none in a bare LF.
windows_line_ends() {
  local file bare
  while IFS= read -r -d '' file; do
    bare=$(LC_ALL=C grep -c -v $'\r$' "$file" || true)
    ((bare == 0)) || fail "${file##*/}: $bare lines end without CR"
  done < <(find "$1" -type f ! -iname '*.exe' -print0)
}

listing=$(unzip -Z1 "$base.zip" | sort | tr '\n' ' ')
expected="$base/ $base/LICENSE.txt $base/LIESMICH.txt $base/README.txt $base/THIRD-PARTY.txt $base/kestrova.exe "
[[ $listing == "$expected" || $listing == "${expected#"$base/ "}" ]] || fail "the archive holds: $listing"
unzip -q "$base.zip" -d "$work/zip"
bash "$hardening" "$work/zip/$base/kestrova.exe" "$objdump"
windows_line_ends "$work/zip"

# The installer's own version resource, as Explorer's Properties show it.
resource=$(/usr/bin/python3 - "$base.exe" <<'END'
import sys, pefile
pe = pefile.PE(sys.argv[1])
for info in getattr(pe, "FileInfo", [[]])[0]:
    for table in getattr(info, "StringTable", []):
        for key in (b"ProductName", b"ProductVersion"):
            print(table.entries.get(key, b"").decode())
END
)
[[ $resource == "$product"$'\n'"$version" ]] || fail "the installer's version resource names: $resource"

# What the Wine prefix holds: every file and every registry key with its
# values, but Windows' own folder, the temporary folders (where the
# uninstaller's copy of itself waits for the next start of Windows to be
# removed) and Wine's own keys.
state() {
  find "$WINEPREFIX/drive_c" -path '*/windows/*' -prune -o -ipath '*/temp/*' -prune -o -print | sort
  for hive in HKLM HKCU; do
    "$wine" reg query "$hive\\Software" /s 2>/dev/null | tr -d '\r' | awk '/^HKEY/ {wine = /\\Software\\Wine(\\|$)/} !wine'
  done
}
state >"$work/before"

drive=$WINEPREFIX/drive_c
target=$drive/Kestrova-test
"$wine" "$base.exe" /S '/D=C:\Kestrova-test'
[[ -f $target/kestrova.exe && -f $target/Uninstall.exe && -f $target/LIESMICH.txt ]] ||
  fail "not installed: $(ls "$target" 2>&1)"
cmp "$target/kestrova.exe" "$work/zip/$base/kestrova.exe"
bash "$hardening" "$target/kestrova.exe" "$objdump"
windows_line_ends "$target"
shortcut=$(find "$drive" -path "*Start Menu/Programs/$product/$product.lnk" | head -1)
[[ -n $shortcut ]] || fail "no Start menu entry"
strings -a "$shortcut" | grep -qi 'Kestrova-test\\kestrova.exe' || fail "the entry starts no kestrova.exe"

# The entry in the list of installed programs, each value of the type
# Windows reads it as.
entry=$("$wine" reg query "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$product" | tr -d '\r')
size=$(du -sk --apparent-size "$target" | cut -f1)
for value in "UninstallString REG_SZ" "InstallLocation REG_SZ C:\\Kestrova-test" "NoModify REG_DWORD 0x1" \
  "NoRepair REG_DWORD 0x1" "EstimatedSize REG_DWORD"; do
  read -r name type data <<<"$value"
  line=$(awk -v name="$name" '$1 == name' <<<"$entry")
  read -r _ found_type found_data <<<"$line"
  [[ $found_type == "$type" && (-z $data || $found_data == "$data") ]] || fail "the entry's $name is: ${line:-missing}"
done
estimated=$(awk '$1 == "EstimatedSize" {print $3}' <<<"$entry")
((estimated > size / 2 && estimated < size * 2)) || fail "EstimatedSize $((estimated)) KiB for $size KiB installed"

# As Windows runs it: the uninstaller copies itself away and returns at
# once; the copy removes everything, and is done when the prefix is as it
# was (or, at the most, half a minute later).
uninstalled=$SECONDS
"$wine" "$target/Uninstall.exe" /S
until state >"$work/after" && cmp -s "$work/before" "$work/after" || ((SECONDS > uninstalled + 30)); do
  sleep 1
done
left=$(diff "$work/before" "$work/after" || true)
[[ -z $left ]] || fail "the uninstaller left behind, or changed:"$'\n'"$left"
echo "archive, installer, its version resource, Start menu entry, list entry and uninstaller as expected"
