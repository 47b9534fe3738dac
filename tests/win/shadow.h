// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The recalculations a window should make, made on a model of the test's
// own: every change to a field is replayed here, so that the hinge angle
// the model carries from one change to the next is the window's too.

#include <cstddef>
#include <string>
#include <string_view>

#include "calc/hinge_model.h"
#include "form/control_table.h"
#include "form/recalculation.h"

namespace kestrova::test {

class Shadow {
 public:
  // The field's text becomes text; what the window shows after it.
  Recalculation Change(std::string_view field, std::string text) {
    for (const FieldRow& row : FieldTable()) {
      if (field == row.name) texts_.*row.text = std::move(text);
    }
    return Recalculate(model_, texts_);
  }

  // Text typed over the field's whole text, one character a change; what
  // the window shows after the last.
  Recalculation Type(std::string_view field, std::string_view text) {
    for (std::size_t end = 1; end < text.size(); ++end) {
      const bool characterEnds =
          (static_cast<unsigned char>(text[end]) & 0xC0) != 0x80;  // no UTF-8 continuation
      if (characterEnds) Change(field, std::string(text.substr(0, end)));
    }
    return Change(field, std::string(text));
  }

 private:
  HingeModel model_;
  InputTexts texts_ = StoredInputTexts();
};

}  // namespace kestrova::test
