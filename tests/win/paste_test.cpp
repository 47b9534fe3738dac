// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A pasted text keeps its first line; a long one is answered at once.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "form/examples/examples.h"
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
    ASSERT_TRUE(WaitUntil([&] { return HasTaken(kestrova, "TSH", kept); })) << kestrova.Text("TSH");
    ASSERT_FALSE(shadow.Change("TSH", kept).box);
    EXPECT_EQ(kestrova.Text(HingeName()), shadow.Look(HingeName()).text);
    EXPECT_EQ(kestrova.Text(ServoName()), shadow.Look(ServoName()).text);
    // Entered anew, its text all selected for the next paste.
    PressKey(VK_TAB, {VK_SHIFT});
    ASSERT_TRUE(WaitUntil([&] { return kestrova.FocusedControl() != "TSH"; }));
    TabTo(kestrova, "TSH");
  }
}

// A megabyte of many lines: only its first line reaches the field.
TEST(Paste, AMegabyteOfLinesIsAnsweredAtOnceWithItsFirstLine) {
  KestrovaProcess kestrova;
  std::string lines = "7.5\n";
  while (lines.size() < (1u << 20)) lines += "1234567.5\n";
  SetClipboardText(lines);
  TabTo(kestrova, "TSH");
  const ULONGLONG start = GetTickCount64();
  PressKey('V', {VK_CONTROL});
  ASSERT_TRUE(WaitUntil([&] { return HasTaken(kestrova, "TSH", "7.5"); }));  // its stored text, pasted
  EXPECT_LT(GetTickCount64() - start, 3000u);
  EXPECT_EQ(kestrova.Text(HingeName()), RowOf(RowRole::HingeResult).text);
}

// A megabyte on one line: the field keeps what it holds, and its one fault
// is shown once. (Wine's edit control lays a line out again in full at
// every change, in time that grows with the square of its length: without
// the limit, a megabyte kept the program busy for minutes.)
TEST(Paste, AMegabyteOnOneLineIsCutToTheFieldsLengthAndFaultsOnce) {
  KestrovaProcess kestrova;
  const std::string huge(1 << 20, '7');
  const std::string kept = huge.substr(0, kFieldMaxLength);
  SetClipboardText(huge);
  TabTo(kestrova, "TBK");
  PressKey('V', {VK_CONTROL});
  const MessageBoxSeen box = WaitForMessageBox(kestrova.ProcessId(), BoxCaption(KestrovaExe()), 30000);
  ASSERT_NE(box.window, nullptr);
  const std::optional<FaultBox> expected = Shadow().Change("TBK", kept).box;
  ASSERT_TRUE(expected);
  EXPECT_EQ(box.text, expected->text);
  const std::string shown = kestrova.Text("TBK");
  EXPECT_EQ(shown.size(), kept.size());
  EXPECT_TRUE(shown == kept);
  ASSERT_TRUE(CloseWithEnter(box));
  EXPECT_EQ(kestrova.Text(HingeName()), RowOf(RowRole::HingeResult).text);
  EXPECT_TRUE(MessageBoxes(kestrova.ProcessId()).empty());
}

}  // namespace
}  // namespace kestrova::test
