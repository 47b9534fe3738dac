// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Every text the program shows or speaks, looked up in one catalogue: German
// is the source, each text as it stands in the code; a translation gives it
// in another language. A text with parts that vary names each part between
// braces, "„{text}“ gelesen als {value}", so that a translation may put them
// where its language wants them.

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "calc/catalogue_mark.h"

namespace kestrova {

// A text in the language the program speaks: the German source's
// translation, or the German text where there is none.
[[nodiscard]] std::string_view Say(std::string_view german);

// A text with each {name} in it filled in with its value; a name it does
// not give stands as it is.
// Example: Fill("„{text}“ gelesen als {value}", {{"text", "0,5"}, {"value", "0"}})
//          -> "„0,5“ gelesen als 0"
[[nodiscard]] std::string Fill(std::string_view text,
                               std::initializer_list<std::pair<std::string_view, std::string_view>> values);

}  // namespace kestrova
