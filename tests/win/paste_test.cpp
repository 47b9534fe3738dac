// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A pasted text keeps its first line; a long one is answered at once.

#include <gtest/gtest.h>

#include <string>

#include "form/control_table.h"
#include "form/first_line.h"
#include "kestrova_process.h"
#include "keyboard.h"
#include "message_box.h"
#include "shadow.h"
#include "win/wide_text.h"
#include "window_steps.h"

namespace kestrova::test {
namespace {

TEST(Paste, KeepsTheFirstLineOfEachExample) {
  KestrovaProcess kestrova;
  Shadow shadow;
  // An empty servo arm first: no servo moment, and no fault.
  TypeOver(kestrova, "TSH", "");
  shadow.Change("TSH", "");
  for (const FirstLineExample& example : kFirstLineExamples) {
    const std::string kept(example.kept);
    SCOPED_TRACE(kept);
    SetClipboardText(example.pasted);
    PressKey('V', {VK_CONTROL});
    ASSERT_TRUE(WaitUntil([&] { return kestrova.Text("TSH") == kept; })) << kestrova.Text("TSH");
    const auto shown = std::get<ShownResults>(shadow.Change("TSH", kept));
    EXPECT_EQ(kestrova.Text(HingeName()), shown.hinge);
    EXPECT_EQ(kestrova.Text(ServoName()), shown.servo);
    // Select it all again for the next paste.
    PressKey(VK_TAB, {VK_SHIFT});
    PressKey(VK_TAB);
    ASSERT_TRUE(WaitUntil(
        [&] { return kestrova.Selection("TSH") == std::make_pair(0, static_cast<int>(kept.size())); }));
  }
}

// Wine's edit control lays a line out again in full at every change, in
// time that grows with the square of its length (64 KiB take it 4 s, 256 KiB
// 70 s), so a megabyte on one line is no test of the program under Wine. A
// megabyte of many lines is: only its first line reaches the field.
TEST(Paste, AMegabyteOfLinesIsAnsweredAtOnceWithItsFirstLine) {
  KestrovaProcess kestrova;
  std::string lines = "7.5\n";
  while (lines.size() < (1u << 20)) lines += "1234567.5\n";
  SetClipboardText(lines);
  TabTo(kestrova, "TSH");
  const ULONGLONG start = GetTickCount64();
  PressKey('V', {VK_CONTROL});
  ASSERT_TRUE(WaitUntil([&] { return kestrova.Text("TSH") == "7.5"; }));
  EXPECT_LT(GetTickCount64() - start, 3000u);
  EXPECT_EQ(kestrova.Text(HingeName()), ResultControl(ControlRole::HingeResult).text);
}

// One line longer than an edit control takes unless told otherwise (32,767
// characters): taken whole, and its one fault shown once.
TEST(Paste, ALineBeyondTheEditsDefaultLimitIsTakenWholeAndFaultsOnce) {
  KestrovaProcess kestrova;
  const std::string huge(1 << 15, '7');
  SetClipboardText(huge);
  TabTo(kestrova, "TBK");
  PressKey('V', {VK_CONTROL});
  const MessageBoxSeen box = WaitForMessageBox(kestrova.ProcessId(), BoxCaption(KestrovaExe()), 30000);
  ASSERT_NE(box.window, nullptr);
  EXPECT_EQ(box.text, std::get<ShownFault>(Shadow().Change("TBK", huge)).boxText);
  EXPECT_EQ(kestrova.Text("TBK"), huge);
  ASSERT_TRUE(CloseWithEnter(box));
  EXPECT_EQ(kestrova.Text(HingeName()), ResultControl(ControlRole::HingeResult).text);
  EXPECT_TRUE(MessageBoxes(kestrova.ProcessId()).empty());
}

}  // namespace
}  // namespace kestrova::test
