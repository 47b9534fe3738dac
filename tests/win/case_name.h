// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace kestrova::test {

// A parameterised case's name from the sentence that says what it does:
// GoogleTest takes letters, digits and "_" only.
inline std::string CaseName(std::string_view what) {
  std::string name(what);
  for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
}

}  // namespace kestrova::test
