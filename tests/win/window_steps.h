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

// Whether the field has taken text typed or pasted over its selected text:
// it shows the text with the caret after it and nothing selected. So a
// text the field showed before, selected, tells the change taken from one
// still waiting in the queue.
bool HasTaken(const KestrovaProcess& kestrova, std::string_view field, std::string_view text);

// Tabs to the field and types text over its selected text, one key at a
// time (Delete for an empty text); returns when the field has taken it.
void TypeOver(KestrovaProcess& kestrova, std::string_view field, std::string_view text);

}  // namespace kestrova::test
