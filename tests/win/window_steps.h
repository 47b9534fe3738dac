// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a user does in the window, key by key, each step waited for until
// the window has taken it.

#include <string>
#include <string_view>

#include "kestrova_process.h"

namespace kestrova::test {

// The names of the two result labels, from form/'s table.
std::string HingeName();
std::string ServoName();

// Tabs to the field: it has the focus with its whole text selected.
void TabTo(KestrovaProcess& kestrova, std::string_view field);

// Tabs to the field and types text over its selected text, one key at a
// time (Delete for an empty text); returns when the field shows it.
void TypeOver(KestrovaProcess& kestrova, std::string_view field, std::string_view text);

}  // namespace kestrova::test
