# SPDX-FileCopyrightText: 2026 The Kestrova developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The catalogue's tables (scripts/catalogue_table.py) hold what gettext's
own msgfmt makes of each PO file, and C++ reads each text of them back as
it stands."""
import ast
import gettext
import pathlib
import subprocess
import sys

import pytest

ROOT = pathlib.Path(__file__).parents[2]
sys.path.insert(0, str(ROOT / "scripts"))
import catalogue_table  # noqa: E402

# What a translation can hold and how a PO file can write it.
WRITTEN = r'''msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\n"
"Language: xx\n"
"Language-Team: Example <xx@example.org>\n"

# A translator's comment, and a reference.
#: form/rows/rows.cpp
msgid "Ergebnisse:"
msgstr "Results:"

msgid "Zwei\nZeilen, \"zitiert\", \\, \t und \001"
msgstr "Two\nlines, \"quoted\", \\, \t and \001"

msgid ""
"Über "
"mehrere Zeilen"
msgstr ""
"Across "
"several lines"

#, fuzzy
#| msgid "Vorläufig"
msgid "Vorläufiger"
msgstr "Provisional"

#, python-brace-format
msgid "„{text}“ gelesen als {value}"
msgstr "“{text}” read as {value}"

msgid "Unübersetzt"
msgstr ""

#~ msgid "Veraltet"
#~ msgstr "Obsolete"
'''


def msgfmt_keeps(po, tmp_path):
    mo = tmp_path / "kept.mo"
    subprocess.run(["msgfmt", "--output-file", str(mo), str(po)], check=True)
    with open(mo, "rb") as compiled:
        catalog = gettext.GNUTranslations(compiled)._catalog
    return {german: spoken for german, spoken in catalog.items() if german}


@pytest.mark.parametrize("po", sorted((ROOT / "po").glob("*.po")) + ["written"], ids=str)
def test_keeps_what_msgfmt_keeps(po, tmp_path):
    if po == "written":
        po = tmp_path / "xx.po"
        po.write_text(WRITTEN, encoding="utf-8")
    _, kept = catalogue_table.translations(po)
    assert kept == msgfmt_keeps(po, tmp_path)


def test_writes_each_text_as_a_literal_that_reads_back(tmp_path):
    po = tmp_path / "xx.po"
    po.write_text(WRITTEN, encoding="utf-8")
    (name, tag), kept = catalogue_table.translations(po)
    assert (name, tag) == ("Example", "xx")
    for german, spoken in kept.items():
        for text in (german, spoken):
            # C++'s escapes of these characters are Python's.
            assert ast.literal_eval(catalogue_table.literal(text)) == text
