// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form/wording/catalogue.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace kestrova {
namespace {

struct LanguageTable {
  Language language;
  std::string_view tag;
  std::span<const Translation> translations;
};

// kLanguageTables: each language of kLanguages, in its order, with its tag
// and its translations (none for German).
#include "form/wording/catalogue_tables.inc"

consteval bool EachTableIsItsLanguagesSortedOnce() {
  if (std::size(kLanguageTables) != std::size(kLanguages)) return false;
  for (std::size_t at = 0; at < std::size(kLanguages); ++at) {
    const LanguageTable& table = kLanguageTables[at];
    if (table.language != kLanguages[at]) return false;
    if (std::adjacent_find(table.translations.begin(), table.translations.end(),
                           [](const Translation& a, const Translation& b) { return a.german >= b.german; }) !=
        table.translations.end())
      return false;
  }
  return true;
}
static_assert(EachTableIsItsLanguagesSortedOnce(),
              "Say looks a text up in its language's table, sorted by the German, each text once");

const LanguageTable& TableOf(Language language) {
  return kLanguageTables[static_cast<std::size_t>(language)];
}

// The part of a language's name that says which language it is: "en" of
// "en-GB", "en_US.UTF-8" or "en@euro".
std::string_view PrimarySubtag(std::string_view name) { return name.substr(0, name.find_first_of("-_.@")); }

bool SameLetters(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [&](char x, char y) { return lower(x) == lower(y); });
}

Language spoken = Language::German;

}  // namespace

std::string_view TagOf(Language language) { return TableOf(language).tag; }

Language LanguageFor(std::span<const std::string> preferred) {
  // The C and POSIX locales' names are no language's tag, and so match none.
  for (const std::string& name : preferred) {
    for (const LanguageTable& table : kLanguageTables) {
      if (SameLetters(PrimarySubtag(name), table.tag)) return table.language;
    }
  }
  return Language::German;
}

void Speak(Language language) { spoken = language; }

Language Spoken() { return spoken; }

std::string_view Say(std::string_view german) {
  const std::span<const Translation> translations = TableOf(spoken).translations;
  const auto found = std::lower_bound(
      translations.begin(), translations.end(), german,
      [](const Translation& translation, std::string_view text) { return translation.german < text; });
  return found != translations.end() && found->german == german ? found->spoken : german;
}

std::span<const Translation> Translations(Language language) { return TableOf(language).translations; }

std::string Fill(std::string_view text,
                 std::initializer_list<std::pair<std::string_view, std::string_view>> values) {
  std::string filled;
  filled.reserve(text.size() + 16);
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t open = text.find('{', at);
    const std::size_t close = open == std::string_view::npos ? open : text.find('}', open);
    if (close == std::string_view::npos) {
      filled += text.substr(at);
      break;
    }
    filled += text.substr(at, open - at);
    const std::string_view name = text.substr(open + 1, close - open - 1);
    const auto* value = values.begin();
    while (value != values.end() && value->first != name) ++value;
    filled += value != values.end() ? value->second : text.substr(open, close - open + 1);
    at = close + 1;
  }
  return filled;
}

}  // namespace kestrova
