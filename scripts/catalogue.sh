#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kestrova developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the catalogue's template, po/kestrova.pot, from the texts the code
# says through Say or marks with N_ (form/wording/catalogue.h), and brings
# each translation in po/ up to it with msgmerge: a new text comes in
# untranslated, a changed one fuzzy and a gone one obsolete, for its
# translator to see to. A text with {name} parts is a python-brace-format
# string to gettext's tools, whose format is the same, so that msgfmt --check
# sees that its translation names the same parts. A comment in the code
# that begins "TRANSLATORS:" just before a text goes with it into the
# template, for whoever translates it. With --check it changes
# nothing, and fails, showing the difference, when the template is not the
# one the code makes.
#   bash scripts/catalogue.sh [--check]
set -euo pipefail
cd "$(dirname "$0")/.."

# The template carries this script's own licence, and no date and no folder
# of this machine, so that the same code makes the same bytes.
template() {
  find calc form ui win web -name '*.cpp' -o -name '*.h' | LC_ALL=C sort |
    xgettext --files-from=- --output=- --language=C++ --from-code=UTF-8 --keyword= --keyword=Say --keyword=N_ \
      --add-comments=TRANSLATORS: --add-location=file --package-name=Kestrova |
    HEADER="$(grep -m2 '^# SPDX-' "$0")" awk '
      BEGIN { RS = ""; FS = "\n" }
      NR == 1 {
        print ENVIRON["HEADER"]
        print "# The texts Kestrova shows, in German, for translation: made from the code by"
        print "# scripts/catalogue.sh."
        for (i = 1; i <= NF; i++) if ($i !~ /^#( |$)/ && $i !~ /^"POT-Creation-Date: /) print $i
        next
      }
      {
        print ""
        braced = 0; text = 0
        for (i = 1; i <= NF; i++) {
          if ($i ~ /^msgid /) text = 1
          if ($i ~ /^msgstr/) text = 0
          if (text && $i ~ /[{][A-Za-z_][A-Za-z0-9_]*[}]/) braced = 1
        }
        for (i = 1; i <= NF; i++) {
          if (braced && $i ~ /^#, /) { $i = $i ", python-brace-format"; braced = 0 }
          if (braced && $i ~ /^msgid /) { print "#, python-brace-format"; braced = 0 }
          print $i
        }
      }'
}

if [[ ${1:-} == --check ]]; then
  diff -u po/kestrova.pot <(template) ||
    { echo "po/kestrova.pot is not the template the code makes: bash scripts/catalogue.sh makes it"; exit 1; }
  exit 0
fi
template >po/kestrova.pot
shopt -s nullglob
for po in po/*.po; do
  msgmerge --quiet --update --backup=none --add-location=file "$po" po/kestrova.pot
done
