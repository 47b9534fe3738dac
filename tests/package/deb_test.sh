#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kestrova developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package of a build, checks it with lintian (any error or
# warning, or any note on hardening, fails), unpacks it into a folder of its own, checks that every
# file is where Debian looks for it, that man shows the manual pages
# without a warning, that the program is hardened (hardening_test.sh,
# with the compiler that linked it), that hardening-check prints for it
# what the README quotes and finds unprotected the functions the lintian
# override names, and starts the program from there on
# the offscreen platform, asks it to close and checks that it ended with
# exit code 0.
# With --apt, on CI (CI set) only, it instead installs the package with apt,
# starts the installed program the same way and removes the package again;
# elsewhere the machine stays as it is, and the test is skipped (exit code
# 77).
#   bash tests/package/deb_test.sh [--apt] BUILD [COMPILER]   (ctest runs it as package.deb and package.deb.apt)
set -euo pipefail
apt=false
if [[ $1 == --apt ]]; then
  apt=true
  shift
fi
build=$1 compiler=${2:-}
if $apt && [[ -z "${CI:-}" ]]; then
  echo "deb_test: the package is installed with apt on CI only (CI set), where the machine is the test's own"
  exit 77
fi
work=$(mktemp -d)
cleanup() { rm -rf "$work"; }
trap cleanup EXIT

(cd "$build" && cpack -G DEB -B "$work/out" >/dev/null)
deb=$(ls "$work"/out/*.deb)
echo "package: $(basename "$deb")"

# Starts a program offscreen, lets it settle, asks it to close as a session
# would, and checks that it ended with exit code 0.
mkdir -m 700 "$work/runtime"
start_and_close() {
  XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=offscreen "$1" &
  local pid=$!
  sleep 2
  kill -0 "$pid" || { echo "deb_test: $1 did not stay up"; exit 1; }
  kill -TERM "$pid"
  local rc=0
  wait "$pid" || rc=$?
  ((rc == 0)) || { echo "deb_test: $1 ended with exit code $rc"; exit 1; }
  echo "deb_test: $1 started and closed with exit code 0"
}

if $apt; then
  sudo=""
  [[ $(id -u) -eq 0 ]] || sudo="sudo"
  cleanup() {
    $sudo apt-get remove -y -qq kestrova >/dev/null 2>&1 || true
    rm -rf "$work"
  }
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "$deb" >/dev/null
  start_and_close /usr/bin/kestrova
  echo "deb_test: installed with apt and removed again"
  exit 0
fi

dpkg-deb -f "$deb" Depends
# lintian notes that it runs as root (as CI does); that is no finding.
status=0
# Its temporary files go with this test's folder: lintian leaves some behind.
findings=$(TMPDIR=$work lintian --fail-on error,warning --info "$deb" 2>&1) || status=$?
grep -v 'root privileges is not recommended' <<<"$findings" || true
((status == 0)) || { echo "deb_test: lintian found errors or warnings"; exit 1; }
! grep -q 'hardening-' <<<"$findings" || { echo "deb_test: lintian finds the program not hardened"; exit 1; }
echo "deb_test: lintian finds no error, no warning and nothing unhardened"

root=$work/root
dpkg-deb -x "$deb" "$root"
for file in usr/bin/kestrova 'usr/share/applications/.*\.desktop' 'usr/share/icons/hicolor/scalable/apps/.*\.svg' \
  'usr/share/metainfo/.*\.metainfo\.xml' usr/share/man/man1/kestrova.1.gz usr/share/man/de/man1/kestrova.1.gz \
  usr/share/doc/kestrova/copyright usr/share/doc/kestrova/changelog.gz; do
  (cd "$root" && find . -type f | sed 's|^\./||') | grep -qx "$file" || { echo "deb_test: $file not in the package"; exit 1; }
done
# The manual pages as man shows them, without a warning.
for page in "$root"/usr/share/man/man1/kestrova.1.gz "$root"/usr/share/man/de/man1/kestrova.1.gz; do
  warnings=$(MANWIDTH=80 man -l "$page" 2>&1 >/dev/null)
  [[ -z "$warnings" ]] || { echo "deb_test: man -l $page: $warnings"; exit 1; }
done
bash "$(dirname "$0")/hardening_test.sh" "$root/usr/bin/kestrova" "$compiler"
# The lintian override's note names the fortifiable functions that
# hardening-check finds unprotected, all of them.
found=$(hardening-check -v "$root/usr/bin/kestrova" | sed -n 's/^\tunprotected: //p' | sort | paste -sd ' ' || true)
noted=$(sed -n 's/^#   unprotected: //p' "$root/usr/share/lintian/overrides/kestrova" | tr -d ',' | tr ' ' '\n' | sort |
  paste -sd ' ')
[[ -n $found && $found == "$noted" ]] || { echo "deb_test: hardening-check finds unprotected: $found;" \
  "the lintian override says: $noted"; exit 1; }
# The README quotes what hardening-check prints for the installed program.
readme=$(sed -n '\|^/usr/bin/kestrova:$|,/^```$/p' "$(dirname "$0")/../../README.md" | sed '1d;$d')
printed=$(hardening-check "$root/usr/bin/kestrova" | sed 1d || true)
[[ $readme == "$printed" ]] || { echo "deb_test: hardening-check prints:"; echo "$printed"; echo "the README says:"; echo "$readme"; exit 1; }
start_and_close "$root/usr/bin/kestrova"
