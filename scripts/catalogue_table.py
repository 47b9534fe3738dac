#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Kestrova developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Turns the catalogue's PO files into C++ for form/wording/catalogue.cpp,
which has no gettext to read them where it runs (the page's WebAssembly,
the Windows program):

  --languages H   the languages: German, the source, then one for each PO
                  file, named by its Language-Team and tagged by its Language
  --tables INC    each language's translations, sorted by the bytes of their
                  German texts, the order in which Say looks a text up
  --texts INC     with --template, every text of the template, for the
                  tests that each language has them all

A PO file is read as msgfmt reads it: a fuzzy or empty translation is none,
an obsolete entry no entry.

  catalogue_table.py --languages H --tables INC PO...
  catalogue_table.py --template POT --texts INC
"""

import argparse
import re
import sys

# The language the code's texts are written in.
SOURCE = ("German", "de")

ESCAPE = re.compile(rb'\\(?:([0-7]{1,3})|x([0-9A-Fa-f]{1,2})|(.))', re.S)
SIMPLE = {b"n": b"\n", b"t": b"\t", b"r": b"\r", b"a": b"\a", b"b": b"\b", b"f": b"\f", b"v": b"\v"}


def unescape(quoted, where):
    """The bytes of a PO string written between its quotes, its C escapes undone."""

    def undo(match):
        octal, hexa, other = match.groups()
        if octal:
            return bytes([int(octal, 8) & 0xFF])
        if hexa:
            return bytes([int(hexa, 16)])
        if other in b'\\"?\'':
            return other
        if other in SIMPLE:
            return SIMPLE[other]
        raise SystemExit(f"{where}: unknown escape \\{other.decode(errors='replace')}")

    return ESCAPE.sub(undo, quoted)


def read_po(path):
    """A PO file's header, its fields by name, and its entries as (msgid,
    msgstr, flags), obsolete entries left out. Only what Say can look up is
    allowed: no context, no plural forms."""
    entries = []
    entry = None  # {"flags": set, "msgid": bytes or None, "msgstr": bytes or None}
    field = None

    def finish():
        nonlocal entry, field
        if entry is not None and entry["msgid"] is not None:
            if entry["msgstr"] is None:
                raise SystemExit(f"{path}: msgid without msgstr")
            entries.append(entry)
        entry, field = None, None

    with open(path, "rb") as po:
        for number, line in enumerate(po, 1):
            where = f"{path}:{number}"
            line = line.strip()
            if not line:
                finish()
                continue
            # A comment, or an obsolete entry, "#~ msgid ...", which is one.
            if line.startswith(b"#"):
                if entry is not None and entry["msgstr"] is not None:
                    finish()
                if entry is None:
                    entry = {"flags": set(), "msgid": None, "msgstr": None}
                if line.startswith(b"#,"):
                    entry["flags"].update(f.strip().decode() for f in line[2:].split(b","))
                continue
            keyword, _, rest = line.partition(b" ")
            if keyword in (b"msgid", b"msgstr"):
                if keyword == b"msgid" and entry is not None and entry["msgstr"] is not None:
                    finish()
                if entry is None:
                    entry = {"flags": set(), "msgid": None, "msgstr": None}
                field = keyword.decode()
                line = rest.strip()
            elif keyword.startswith(b'"'):
                if field is None:
                    raise SystemExit(f"{where}: a string outside any msgid or msgstr")
            else:
                raise SystemExit(f"{where}: {keyword.decode(errors='replace')} is not for Say's catalogue")
            if not (len(line) >= 2 and line.startswith(b'"') and line.endswith(b'"')):
                raise SystemExit(f"{where}: a string between quotes expected")
            entry[field] = (entry[field] or b"") + unescape(line[1:-1], where)
    finish()

    if not entries or entries[0]["msgid"] != b"":
        raise SystemExit(f"{path}: no header")
    header = dict(
        line.split(": ", 1) for line in entries[0]["msgstr"].decode("utf-8").splitlines() if ": " in line
    )
    if not re.search(r"charset=UTF-8\b", header.get("Content-Type", ""), re.I):
        raise SystemExit(f"{path}: the catalogue's files are UTF-8")
    return header, [
        (e["msgid"].decode("utf-8"), e["msgstr"].decode("utf-8"), e["flags"]) for e in entries[1:]
    ]


def translations(path):
    """A PO file's language, (name, tag), and its translations, those msgfmt
    would keep."""
    header, entries = read_po(path)
    tag = header.get("Language", "")
    if not re.fullmatch(r"[a-z]{2,3}", tag):
        raise SystemExit(f"{path}: Language {tag!r} is not a primary language subtag such as en")
    team = header.get("Language-Team", "").split("<")[0]
    name = "".join(word[:1].upper() + word[1:] for word in re.findall(r"[A-Za-z0-9]+", team))
    if not re.fullmatch(r"[A-Z][A-Za-z0-9]*", name):
        raise SystemExit(f"{path}: Language-Team {team!r} names no language, such as English")
    kept = {german: spoken for german, spoken, flags in entries if spoken and "fuzzy" not in flags}
    return (name, tag), kept


def literal(text):
    """A C++ string literal of a UTF-8 text."""
    out = []
    for c in text:
        if c in '\\"':
            out.append("\\" + c)
        elif c == "\n":
            out.append("\\n")
        elif ord(c) < 0x20 or ord(c) == 0x7F:
            out.append(f"\\{ord(c):03o}")
        else:
            out.append(c)
    return '"' + "".join(out) + '"'


GENERATED = "// Written by scripts/catalogue_table.py from {}; edit that instead.\n"


def write(path, text):
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        out.write(text)


def write_languages(path, languages):
    names = [name for (name, _), _ in languages]
    write(
        path,
        GENERATED.format("po/*.po")
        + "\n#pragma once\n\nnamespace kestrova {\n\n"
        + "// The languages Kestrova speaks: German, the source, then one for each PO file.\n"
        + f"enum class Language {{ {', '.join(names)} }};\n"
        + "inline constexpr Language kLanguages[] = {"
        + ", ".join(f"Language::{name}" for name in names)
        + "};\n\n}  // namespace kestrova\n",
    )


def write_tables(path, languages):
    parts = [GENERATED.format("po/*.po")]
    tables = []
    for (name, tag), kept in languages:
        if not kept:
            tables.append(f'    {{Language::{name}, "{tag}", {{}}}},\n')
            continue
        parts.append(f"\nconstexpr Translation k{name}[] = {{\n")
        for german in sorted(kept, key=lambda text: text.encode("utf-8")):
            parts.append(f"    {{{literal(german)}, {literal(kept[german])}}},\n")
        parts.append("};\n")
        tables.append(f'    {{Language::{name}, "{tag}", k{name}}},\n')
    parts.append("\nconstexpr LanguageTable kLanguageTables[] = {\n" + "".join(tables) + "};\n")
    write(path, "".join(parts))


def write_texts(path, template):
    _, entries = read_po(template)
    write(
        path,
        GENERATED.format("po/kestrova.pot")
        + "\ninline constexpr std::string_view kCatalogueTexts[] = {\n"
        + "".join(f"    {literal(german)},\n" for german, _, _ in entries)
        + "};\n",
    )


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--languages")
    parser.add_argument("--tables")
    parser.add_argument("--template")
    parser.add_argument("--texts")
    parser.add_argument("po", nargs="*")
    args = parser.parse_args()
    languages = [(SOURCE, {})] + [translations(po) for po in args.po]
    seen = set()
    for (name, tag), _ in languages:
        if name in seen or tag in seen:
            raise SystemExit(f"{name} ({tag}) twice among the PO files")
        seen.update((name, tag))
    if args.languages:
        write_languages(args.languages, languages)
    if args.tables:
        write_tables(args.tables, languages)
    if args.texts:
        write_texts(args.texts, args.template)


if __name__ == "__main__":
    sys.exit(main())
