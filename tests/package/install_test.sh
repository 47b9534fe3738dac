#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kestrova developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A plain installation of a build (cmake --install, as the README shows it
# into the home folder) puts the program into its prefix, and nothing that
# only the Debian package needs: no lintian override.
#   bash tests/package/install_test.sh BUILD     (ctest runs it as package.install)
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/prefix" >/dev/null
[[ -x $work/prefix/bin/kestrova ]] || { echo "install_test: no bin/kestrova in the prefix"; exit 1; }
lintian=$(cd "$work/prefix" && find . -path '*lintian*')
[[ -z $lintian ]] || { echo "install_test: the prefix holds what only the Debian package needs:"; echo "$lintian"; exit 1; }
echo "install_test: $(cd "$work/prefix" && find . -type f | wc -l) files installed, none of lintian's"
