#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kestrova developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Stryker's command for the dry run and for each mutant, run in Stryker's
# copy of web/ with the mutant's number in __STRYKER_ACTIVE_MUTANT__: renders
# the page's markup and script from that copy, the mutant switched on, into
# a site of its own (the core and pictures as the web preset built them; the
# WebAssembly is not touched by any mutant), then runs the page's tests
# against it one file at a time, stopping at the first test that fails.
# Needs KESTROVA_SOURCE, KESTROVA_SITE, KESTROVA_RENDER (the build's own
# command that renders the page) and KESTROVA_MUTATION (a scratch folder).
set -euo pipefail
here=$KESTROVA_SOURCE/bench/mutation
built=$(dirname "$KESTROVA_SITE")
scratch=$KESTROVA_MUTATION/$(basename "$PWD")

# The built site and the window's data beside it (each language's, the
# list of the pages and the tests' examples), once for this copy.
if [[ ! -f $scratch/pages.json ]]; then
  mkdir -p "$scratch/home" "$scratch/tmp"
  cp -r "$KESTROVA_SITE" "$scratch/site"
  cp -r "$built"/*.json "$built/examples" "$scratch/"
fi

# Stryker puts every mutant into the scripts at once, each behind a switch
# that reads the mutant's number from the environment, which a page in a
# browser has none of: the number is written into the scripts instead, just
# after their "use strict".
rm -rf "$scratch/web"
cp -r web "$scratch/web"
if [[ -n ${__STRYKER_ACTIVE_MUTANT__:-} ]]; then
  switch="(globalThis.__stryker__ ||= {}).activeMutant = \"$__STRYKER_ACTIVE_MUTANT__\";"
  for script in "$scratch"/web/{boot,choose,kestrova}.js; do
    grep -q '^"use strict";$' "$script" || { echo "no \"use strict\" line in $script" >&2; exit 2; }
    sed -i "0,/^\"use strict\";$/s//&\n$switch/" "$script"
  done
fi

# The build's command, with this copy's sources and site in place of the
# built ones.
render=${KESTROVA_RENDER//"$KESTROVA_SOURCE/web/"/"$scratch/web/"}
render=${render//"$built/"/"$scratch/"}
sh -c "$render" >/dev/null

# The tests that drive the scripts' paths: the cheapest to fail first, then
# every other file of tests/web/; each file in a process of its own, as the
# test command runs them. The page's
# bytes cannot judge a mutant: Stryker's switches alone make the scripts
# several times bigger.
export KESTROVA_UNJUDGED="^its first answer fits in a new connection's first round trip$"
export KESTROVA_SITE=$scratch/site HOME=$scratch/home XDG_CONFIG_HOME=$scratch/home/.config \
  XDG_CACHE_HOME=$scratch/home/.cache TMPDIR=$scratch/tmp
files=${KESTROVA_MUTATION_TESTS:-start page $(cd "$KESTROVA_SOURCE/tests/web" && ls -- *.test.mjs |
  sed 's/\.test\.mjs$//' | grep -vx -e start -e page)}
for file in $files; do
  node --test-reporter="$here/first_failure.mjs" "$KESTROVA_SOURCE/tests/web/$file.test.mjs"
done
