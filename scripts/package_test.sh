#!/usr/bin/env bash
# Builds the Debian package from ./build, installs it with apt, starts the
# installed program on the offscreen platform, asks it to close and checks
# that it ended with exit code 0; then removes the package again.
set -euo pipefail
cd "$(dirname "$0")/.."
sudo=""
[[ $(id -u) -eq 0 ]] || sudo="sudo"

(cd build && cpack -G DEB >/dev/null)
deb=$(ls -t build/kestrova_*.deb | head -n 1)
echo "package: $deb"
dpkg-deb -f "$deb" Depends

cleanup() { $sudo apt-get remove -y -qq kestrova >/dev/null 2>&1 || true; }
trap cleanup EXIT
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "./$deb" >/dev/null
for f in /usr/bin/kestrova /usr/share/applications/org.kestrova.Kestrova.desktop \
  /usr/share/icons/hicolor/scalable/apps/org.kestrova.Kestrova.svg /usr/share/metainfo/org.kestrova.Kestrova.metainfo.xml; do
  [[ -e "$f" ]] || { echo "package_test: $f not installed"; exit 1; }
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
