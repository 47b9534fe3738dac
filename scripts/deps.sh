#!/usr/bin/env bash
# Installs the Debian 12 packages that building (and, with "test", testing)
# Kestrova needs, plus any package named after that. Checks first, so a
# ready machine installs nothing.
#   bash scripts/deps.sh [test] [package ...]
set -euo pipefail

packages=(cmake g++ make pkgconf qt6-base-dev qt6-svg-dev fonts-liberation2 qt6-translations-l10n)
if [[ "${1:-}" == "test" ]]; then
  packages+=(clang libgtest-dev libbenchmark-dev locales qt6-base-private-dev desktop-file-utils appstream dpkg-dev file valgrind libclang-rt-14-dev)
  shift
fi
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
if ((${#missing[@]} > 0)); then
  sudo=""
  [[ $(id -u) -eq 0 ]] || sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
