// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Every text the program shows or speaks, looked up in one catalogue: German
// is the source, each text as it stands in the code; a translation gives it
// in another language. A text with parts that vary names each part between
// braces, "„{text}“ gelesen als {value}", so that a translation may put them
// where its language wants them.
//
// The translations are gettext's PO files in po/, one a language, which the
// build compiles into this library (scripts/catalogue_table.py): the page's
// WebAssembly and the Windows program have no gettext of their own. Their
// template, po/kestrova.pot, holds every text the code says through Say or
// marks with N_ (calc/catalogue_mark.h), and scripts/catalogue.sh makes it
// anew from the code.

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "calc/catalogue_mark.h"
// Language, German and then a language for each PO file, and kLanguages,
// all of them in that order: written by the build from po/.
#include "form/wording/languages.h"

namespace kestrova {

// A language's tag, the primary language subtag of BCP 47 in lower case:
// "de", "en".
[[nodiscard]] std::string_view TagOf(Language language);

// The language for the user's preferred UI languages, most preferred first,
// as the system or the browser names them: the first that Kestrova has,
// whatever region, script, code set or case a name gives with it; German
// where it has none of them. "C" and "POSIX" name no language.
//
// Examples:
//   {"en-GB"}, {"en_US.UTF-8"}, {"EN"}  -> English
//   {"fr-FR", "fr", "en-US"}           -> English
//   {"de-AT", "en"}                    -> German
//   {"fr_FR.UTF-8"}, {"C"}, {}         -> German
[[nodiscard]] Language LanguageFor(std::span<const std::string> preferred);

// The language that Say speaks, the program's one language: German until a
// front end, as it starts, speaks the user's. Not for several threads: every
// front end says its texts on the one thread that draws them.
void Speak(Language language);
[[nodiscard]] Language Spoken();

// A text in the language spoken: the German source's translation, or the
// German text itself where there is none, valid for as long as the German
// text is. It allocates nothing, and runs at every keystroke.
[[nodiscard]] std::string_view Say(std::string_view german);

// A text of the catalogue, in German and in one language.
struct Translation {
  std::string_view german;
  std::string_view spoken;
};

// A language's translations, in the order of their German texts' bytes;
// none for German.
[[nodiscard]] std::span<const Translation> Translations(Language language);

// A text with each {name} in it filled in with its value; a name it does
// not give stands as it is.
// Example: Fill("„{text}“ gelesen als {value}", {{"text", "0,5"}, {"value", "0"}})
//          -> "„0,5“ gelesen als 0"
[[nodiscard]] std::string Fill(std::string_view text,
                               std::initializer_list<std::pair<std::string_view, std::string_view>> values);

}  // namespace kestrova
