// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form/wording/catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "calc/recalc_run.h"
#include "form/wording/page_lines.h"
#include "support/catalogue_texts.h"
#include "support/speaking.h"

namespace kestrova {
namespace {

using test::InCatalogue;
using test::kCatalogueTexts;

// The texts English writes as German does: labels of the design that were
// English already, units, and numbers with units and signs alone.
constexpr std::string_view kSameInEnglish[] = {"Speed [m/s] :",
                                               "Ca :",
                                               "in m/s",
                                               "in mm",
                                               "{note} (+{more})",
                                               "Servo {phi}° > ±{usual}°",
                                               "{kgcm} kg·cm, {ozin} oz·in",
                                               "{ncm} Ncm ({kgcm} kg·cm)"};

// The {name} parts of a text, as Fill finds them.
std::multiset<std::string_view> PartsOf(std::string_view text) {
  std::multiset<std::string_view> parts;
  for (std::size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1)) {
    const std::size_t close = text.find('}', open);
    if (close == std::string_view::npos) break;
    parts.insert(text.substr(open + 1, close - open - 1));
  }
  return parts;
}

struct Preferred {
  const char* system;
  std::vector<std::string> languages;
  Language language;
};

TEST(LanguageFor, TakesTheFirstPreferredLanguageKestrovaHas) {
  const Preferred rows[] = {
      // The user's languages as Qt 6 gives them in each environment.
      {"LANGUAGE=en", {"en", "en-Latn-US", "en-US"}, Language::English},
      {"LANG=en_US.UTF-8", {"en-US", "en-Latn-US", "en"}, Language::English},
      {"LANG=de_DE.UTF-8", {"de-DE", "de-Latn-DE", "de"}, Language::German},
      {"LANG=C", {"C"}, Language::German},
      {"LANG=fr_FR.UTF-8", {"fr-FR", "fr-Latn-FR", "fr"}, Language::German},
      {"LANGUAGE=fr:en", {"fr", "fr-Latn-FR", "fr-FR", "en", "en-Latn-US", "en-US"}, Language::English},
      // Names as other systems give them.
      {"a locale's name", {"en_US.UTF-8"}, Language::English},
      {"a modifier", {"en@quot"}, Language::English},
      {"capitals", {"EN"}, Language::English},
      {"German first", {"de-AT", "en"}, Language::German},
      {"the POSIX locales", {"POSIX", "C.UTF-8"}, Language::German},
      {"a name that begins with a tag", {"english", "deu"}, Language::German},
      {"an empty name", {""}, Language::German},
      {"none at all", {}, Language::German},
  };
  for (const Preferred& row : rows) {
    SCOPED_TRACE(row.system);
    EXPECT_EQ(LanguageFor(row.languages), row.language);
  }
}

TEST(Say, GivesTheTextInTheLanguageSpokenOrAsItIs) {
  EXPECT_EQ(Spoken(), Language::German);
  for (const std::string_view text : kCatalogueTexts) EXPECT_EQ(Say(text), text);
  {
    const test::Speaking english(Language::English);
    EXPECT_EQ(Spoken(), Language::English);
    for (const Translation& translation : Translations(Language::English)) {
      EXPECT_EQ(Say(translation.german), translation.spoken);
    }
    EXPECT_EQ(Say("Ergebnisse:"), "Results:");
    // Texts beside those of the catalogue, and before and after all of them.
    for (const std::string_view text : {"Ergebnisse", "Ergebnisse: ", "", "A", "\xF4"}) {
      EXPECT_EQ(Say(text), text);
    }
  }
  EXPECT_EQ(Say("Ergebnisse:"), "Ergebnisse:");
}

TEST(Catalogue, EveryLanguageHasEveryTextOfTheCodeAndNoOther) {
  for (const Language language : kLanguages) {
    if (language == Language::German) continue;
    SCOPED_TRACE(TagOf(language));
    std::set<std::string_view> translated;
    for (const Translation& translation : Translations(language)) {
      translated.insert(translation.german);
      EXPECT_TRUE(InCatalogue(translation.german)) << "no longer in the code: " << translation.german;
    }
    for (const std::string_view text : kCatalogueTexts) {
      EXPECT_TRUE(translated.count(text)) << "not translated: " << text;
    }
  }
}

TEST(Catalogue, EveryTranslationNamesTheSamePartsAsItsGerman) {
  for (const Language language : kLanguages) {
    for (const Translation& translation : Translations(language)) {
      SCOPED_TRACE(translation.german);
      EXPECT_EQ(PartsOf(translation.spoken), PartsOf(translation.german));
    }
  }
}

TEST(Catalogue, NoEnglishTextIsStillGerman) {
  for (const std::string_view same : kSameInEnglish) EXPECT_TRUE(InCatalogue(same)) << same;
  const test::Speaking english(Language::English);
  for (const std::string_view german : kCatalogueTexts) {
    SCOPED_TRACE(german);
    const std::string_view said = Say(german);
    EXPECT_EQ(said == german, std::count(std::begin(kSameInEnglish), std::end(kSameInEnglish), german) == 1);
    for (const std::string_view germanOnly : {"ä", "ö", "ü", "Ä", "Ö", "Ü", "ß", "„"}) {
      EXPECT_EQ(said.find(germanOnly), std::string_view::npos) << germanOnly;
    }
    // English quotes open with “ and close with ”, where German closes with “.
    const auto count = [&](std::string_view mark) {
      std::size_t marks = 0;
      for (std::size_t at = said.find(mark); at != std::string_view::npos; at = said.find(mark, at + 1))
        ++marks;
      return marks;
    };
    EXPECT_EQ(count("“"), count("”"));
  }
}

TEST(Catalogue, HoldsTheTextsSaidFromConstants) {
  for (const std::string_view text : {kInputErrorText, kPageLoading, kPageNewVersion, kPageCoreFailed}) {
    EXPECT_TRUE(InCatalogue(text)) << text;
  }
}

}  // namespace
}  // namespace kestrova
