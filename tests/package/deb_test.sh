#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kestrova developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from ./build, checks it with lintian (any error
# or warning fails), installs it with apt, starts the installed program on
# the offscreen platform, asks it to close and checks that it ended with
# exit code 0; then removes the package again.
set -euo pipefail
cd "$(dirname "$0")/.."
sudo=""
[[ $(id -u) -eq 0 ]] || sudo="sudo"

(cd build && cpack -G DEB >/dev/null)
deb=$(ls -t build/kestrova_*.deb | head -n 1)
echo "package: $deb"
dpkg-deb -f "$deb" Depends
# lintian notes that it runs as root (as CI does); that is no finding.
status=0
findings=$(lintian --fail-on error,warning --info "$deb" 2>&1) || status=$?
grep -v 'root privileges is not recommended' <<<"$findings" || true
((status == 0)) || { echo "package_test: lintian found errors or warnings"; exit 1; }
echo "package_test: lintian finds no error and no warning"

cleanup() { $sudo apt-get remove -y -qq kestrova >/dev/null 2>&1 || true; }
trap cleanup EXIT
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "./$deb" >/dev/null
installed=$(dpkg -L kestrova)
for file in /usr/bin/kestrova '/usr/share/applications/.*\.desktop' '/usr/share/icons/hicolor/scalable/apps/.*\.svg' \
  '/usr/share/metainfo/.*\.metainfo\.xml' /usr/share/man/man1/kestrova.1.gz /usr/share/man/de/man1/kestrova.1.gz \
  /usr/share/doc/kestrova/copyright /usr/share/doc/kestrova/changelog.gz; do
  grep -qx "$file" <<<"$installed" || { echo "package_test: $file not installed"; exit 1; }
done
# The manual pages as man shows them, without a warning.
for page in /usr/share/man/man1/kestrova.1.gz /usr/share/man/de/man1/kestrova.1.gz; do
  warnings=$(MANWIDTH=80 man -l "$page" 2>&1 >/dev/null)
  [[ -z "$warnings" ]] || { echo "package_test: man -l $page: $warnings"; exit 1; }
done

XDG_RUNTIME_DIR=$(mktemp -d) QT_QPA_PLATFORM=offscreen /usr/bin/kestrova &
pid=$!
sleep 2
kill -0 "$pid" || { echo "package_test: the installed program did not stay up"; exit 1; }
kill -TERM "$pid"
rc=0
wait "$pid" || rc=$?
if [[ $rc -ne 0 ]]; then
  echo "package_test: the installed program ended with exit code $rc"
  exit 1
fi
echo "package_test: installed, started, closed with exit code 0, removed"
