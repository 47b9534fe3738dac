// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_steps.h"

#include <gtest/gtest.h>

#include "form/control_table.h"
#include "keyboard.h"
#include "win/wide_text.h"

namespace kestrova::test {

std::string HingeName() { return ResultControl(ControlRole::HingeResult).name; }
std::string ServoName() { return ResultControl(ControlRole::ServoResult).name; }

void TabTo(KestrovaProcess& kestrova, std::string_view field) {
  for (std::size_t i = 0; i <= FieldTable().size() && kestrova.FocusedControl() != field; ++i) {
    const std::string before = kestrova.FocusedControl();
    PressKey(VK_TAB);
    WaitUntil([&] { return kestrova.FocusedControl() != before; });
  }
  ASSERT_EQ(kestrova.FocusedControl(), field);
}

void TypeOver(KestrovaProcess& kestrova, std::string_view field, std::string_view text) {
  TabTo(kestrova, field);
  if (text.empty()) {
    PressKey(VK_DELETE);
  } else {
    Type(Wide(text));
  }
  ASSERT_TRUE(WaitUntil([&] { return kestrova.Text(field) == text; }))
      << field << " shows " << kestrova.Text(field);
}

}  // namespace kestrova::test
