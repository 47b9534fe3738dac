// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The recalculations a window should make, made in a session of the test's
// own: every change to a field is replayed here, so that the hinge angle
// the model carries from one change to the next is the window's too.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "form/session/window_session.h"
#include "support/rows_by_name.h"

namespace kestrova::test {

class Shadow {
 public:
  // The field's text becomes text; what the window draws after it.
  Answer Change(std::string_view field, std::string text) {
    return session_.Change(*FindField(field), std::move(text));
  }

  // The user enters the field: the one the focus goes back to after a box.
  void Enter(std::string_view field) { session_.Enter(*FindField(field)); }

  // Text typed over the field's whole text, one character a change; what
  // the window draws after the last.
  Answer Type(std::string_view field, std::string_view text) {
    for (std::size_t end = 1; end < text.size(); ++end) {
      const bool characterEnds =
          (static_cast<unsigned char>(text[end]) & 0xC0) != 0x80;  // no UTF-8 continuation
      if (characterEnds) Change(field, std::string(text.substr(0, end)));
    }
    return Change(field, std::string(text));
  }

  // Text pasted over the field's whole text: the field takes the line the
  // session keeps of it, or all of a text of one line. What the window draws
  // after it.
  Answer Paste(std::string_view field, std::string_view text) {
    const std::optional<std::string_view> line = session_.Paste(*FindField(field), text);
    return Change(field, std::string(line.value_or(text)));
  }

  // What the row of that name shows now.
  const RowLook& Look(std::string_view row) const { return session_.Look(*FindRow(row)); }

 private:
  WindowSession session_;
};

}  // namespace kestrova::test
