// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The keys: Tab and Shift+Tab through the fields, typing, and Enter.

#include "keyboard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form/session/window_session.h"
#include "kestrova_process.h"
#include "message_box.h"
#include "shadow.h"
#include "window_steps.h"

namespace kestrova::test {
namespace {

void ExpectWholeTextSelected(const KestrovaProcess& kestrova, const std::string& field) {
  EXPECT_EQ(kestrova.Selection(field), std::make_pair(0, static_cast<int>(kestrova.Text(field).size())))
      << field;
}

TEST(Keyboard, TabAndShiftTabGoRoundTheFieldsEachEnteredWithItsTextSelected) {
  KestrovaProcess kestrova;
  std::vector<std::string> order;
  for (const FieldRow& row : FieldTable()) order.push_back(row.name);
  // Round the tab order and back to the first field.
  for (std::size_t i = 1; i <= order.size(); ++i) {
    const std::string& next = order[i % order.size()];
    PressKey(VK_TAB);
    ASSERT_TRUE(WaitUntil([&] { return kestrova.FocusedControl() == next; })) << "Tab to " << next;
    ExpectWholeTextSelected(kestrova, next);
  }
  // And backwards, from the first to the last.
  for (std::size_t i = order.size(); i > 0; --i) {
    const std::string& previous = order[i - 1];
    PressKey(VK_TAB, {VK_SHIFT});
    ASSERT_TRUE(WaitUntil([&] { return kestrova.FocusedControl() == previous; }))
        << "Shift+Tab to " << previous;
    ExpectWholeTextSelected(kestrova, previous);
  }
}

TEST(Keyboard, Typing200Over170RecalculatesAtEveryKey) {
  KestrovaProcess kestrova;
  Shadow shadow;
  TabTo(kestrova, "TTF");
  for (const std::string typed : {"2", "20", "200"}) {
    Type(std::wstring(1, static_cast<wchar_t>(typed.back())));
    ASSERT_TRUE(WaitUntil([&] { return kestrova.Text("TTF") == typed; })) << typed;
    ASSERT_FALSE(shadow.Change("TTF", typed).box) << typed;
    EXPECT_EQ(kestrova.Text(HingeName()), shadow.Look(HingeName()).text) << typed;
    EXPECT_EQ(kestrova.Text(ServoName()), shadow.Look(ServoName()).text) << typed;
    if (typed != "200") {
      EXPECT_EQ(kestrova.Text(HingeName()), "Eingabefehler");
    }
  }
  EXPECT_EQ(kestrova.Text(HingeName()), " 11.8 Ncm");
}

// Every field's change recalculates: a "2" put in front of each field's
// text in turn, which changes at least one result as shown.
TEST(Keyboard, EveryFieldsChangeRecalculates) {
  KestrovaProcess kestrova;
  Shadow shadow;
  std::string shownBefore = kestrova.Text(HingeName()) + kestrova.Text(ServoName());
  for (const FieldRow& field : FieldTable()) {
    SCOPED_TRACE(field.name);
    std::string text = kestrova.Text(field.name);
    text.insert(0, 1, '2');
    TabTo(kestrova, field.name);
    PressKey(VK_HOME);
    Type(L"2");
    ASSERT_TRUE(WaitUntil([&] { return kestrova.Text(field.name) == text; })) << kestrova.Text(field.name);
    ASSERT_FALSE(shadow.Change(field.name, text).box);
    const std::string hinge = shadow.Look(HingeName()).text, servo = shadow.Look(ServoName()).text;
    EXPECT_EQ(kestrova.Text(HingeName()), hinge);
    EXPECT_EQ(kestrova.Text(ServoName()), servo);
    ASSERT_NE(hinge + servo, shownBefore) << "a change that shows no difference proves nothing";
    shownBefore = hinge + servo;
  }
}

RECT PlaceOnScreen(HWND control) {
  RECT place = {};
  GetWindowRect(control, &place);
  return place;
}

TEST(Keyboard, ResultsGrowToTheRightForLongTexts) {
  KestrovaProcess kestrova;
  const RECT before = PlaceOnScreen(kestrova.Control(HingeName()));
  const std::string typed = "1000000";
  TypeOver(kestrova, "TVm", typed);
  Shadow shadow;  // every key a change of its own
  for (std::size_t length = 1; length < typed.size(); ++length) shadow.Change("TVm", typed.substr(0, length));
  ASSERT_FALSE(shadow.Change("TVm", typed).box);
  ASSERT_EQ(kestrova.Text(HingeName()), shadow.Look(HingeName()).text);
  EXPECT_EQ(shadow.Look(HingeName()).text, "7588327374.3 Nc");
  const RECT after = PlaceOnScreen(kestrova.Control(HingeName()));
  EXPECT_EQ(after.left, before.left);
  EXPECT_EQ(after.top, before.top);
  EXPECT_GT(after.right - after.left, 3 * (before.right - before.left) / 2);
}

TEST(Keyboard, EnterAndEscapeDoNothing) {
  KestrovaProcess kestrova;
  const std::string start = WindowSession::StartField().name;
  std::string typed;
  for (WORD key : {VK_RETURN, VK_ESCAPE}) {
    PressKey(key);
    // A key that does something after it, to know it was taken: the first
    // replaces the selected speed, the second follows it.
    Type(L"5");
    typed += "5";
    ASSERT_TRUE(WaitUntil([&] { return kestrova.Text(start) == typed; }));
    EXPECT_TRUE(IsWindowVisible(kestrova.Window()));
    EXPECT_EQ(kestrova.FocusedControl(), start);
    EXPECT_TRUE(MessageBoxes(kestrova.ProcessId()).empty());
  }
}

}  // namespace
}  // namespace kestrova::test
