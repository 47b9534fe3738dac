// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Every text of the catalogue's template, po/kestrova.pot, which is the one
// the code makes (tests/po/ checks it): kCatalogueTexts, in its order, as
// the build of the tests that include this lists them (catalogue_texts.inc,
// tests/form/CMakeLists.txt).

#include <algorithm>
#include <iterator>
#include <string_view>

namespace kestrova::test {

#include "catalogue_texts.inc"

inline bool InCatalogue(std::string_view text) {
  return std::find(std::begin(kCatalogueTexts), std::end(kCatalogueTexts), text) != std::end(kCatalogueTexts);
}

}  // namespace kestrova::test
