// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_steps.h"

#include <gtest/gtest.h>

#include <utility>

#include "form/rows/rows.h"
#include "keyboard.h"
#include "support/rows_by_name.h"
#include "win/wide_text.h"

namespace kestrova::test {

std::string HingeName() { return RowOf(RowRole::HingeResult).name; }
std::string ServoName() { return RowOf(RowRole::ServoResult).name; }

void TabTo(KestrovaProcess& kestrova, std::string_view field) {
  ASSERT_NE(FindField(field), nullptr) << field << " is no field";
  // Each Tab taken before the next goes: the focus on the next field in tab
  // order.
  while (kestrova.FocusedControl() != field) {
    const FieldRow* now = FindField(kestrova.FocusedControl());
    ASSERT_NE(now, nullptr) << "the focus is in no field";
    const std::string next = FieldTable()[(FieldIndex(*now) + 1) % FieldTable().size()].name;
    PressKey(VK_TAB);
    ASSERT_TRUE(WaitUntil([&] { return kestrova.FocusedControl() == next; }))
        << "Tab from " << now->name << " to " << next << ", the focus in \"" << kestrova.FocusedControl()
        << "\"";
  }
}

bool HasTaken(const KestrovaProcess& kestrova, std::string_view field, std::string_view text) {
  const int end = static_cast<int>(Wide(text).size());  // in UTF-16 units, as the field counts
  return kestrova.Text(field) == text && kestrova.Selection(field) == std::make_pair(end, end);
}

void TypeOver(KestrovaProcess& kestrova, std::string_view field, std::string_view text) {
  TabTo(kestrova, field);
  if (text.empty()) {
    PressKey(VK_DELETE);
  } else {
    Type(Wide(text));
  }
  ASSERT_TRUE(WaitUntil([&] { return HasTaken(kestrova, field, text); }))
      << field << " shows " << kestrova.Text(field);
}

}  // namespace kestrova::test
