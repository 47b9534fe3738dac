// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The error box: one for each change that faults, Windows' own message box
// with the stop icon and one OK button, named after the program's file.

#include "form/session/error_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "case_name.h"
#include "form/examples/examples.h"
#include "form/wording/catalogue.h"
#include "kestrova_process.h"
#include "keyboard.h"
#include "message_box.h"
#include "shadow.h"
#include "win/wide_text.h"
#include "window_steps.h"

namespace kestrova::test {
namespace {

// Types the example's edits key by key, as a user would (Delete for an
// empty text), each over the field's whole text, and checks after every
// key what the window shows: the results a model of the test's own gives,
// or its box, closed with Enter, after which the results are those of the
// last run that did not fault and the user goes on typing where they were.
void ExpectOneBoxPerFaultingKey(KestrovaProcess& kestrova, const FaultExample& example,
                                const std::string& caption) {
  Shadow shadow;
  std::string hinge = RowOf(RowRole::HingeResult).text;
  std::string servo = RowOf(RowRole::ServoResult).text;
  std::vector<MathFault> faults;
  std::vector<MathFault> boxes;
  for (const TypedOver& edit : example.Edits()) {
    if (edit.box) boxes.push_back(*edit.box);
    const std::string field(edit.field);
    if (kestrova.FocusedControl() == field) {  // the field's text selected, as Tab selects it
      PressKey(VK_END);
      PressKey(VK_HOME, {VK_SHIFT});
    } else {
      TabTo(kestrova, field);
    }
    const std::string typed(edit.typed);
    for (std::size_t length = typed.empty() ? 0 : 1; length <= typed.size(); ++length) {
      const std::string shown = typed.substr(0, length);
      SCOPED_TRACE(field + " \"" + shown + "\"");
      if (typed.empty()) {
        PressKey(VK_DELETE);
      } else {
        Type(std::wstring(1, static_cast<wchar_t>(typed[length - 1])));
      }
      ASSERT_TRUE(WaitUntil([&] { return kestrova.Text(field) == shown; }))
          << "shows \"" << kestrova.Text(field) << "\", focus in " << kestrova.FocusedControl();
      const Answer expected = shadow.Change(field, shown);
      if (!expected.box) {
        hinge = shadow.Look(HingeName()).text;
        servo = shadow.Look(ServoName()).text;
      } else {
        faults.push_back(expected.box->kind);
        const MessageBoxSeen box = WaitForMessageBox(kestrova.ProcessId(), caption);
        ASSERT_NE(box.window, nullptr) << "no box";
        EXPECT_EQ(box.text, expected.box->text);
        EXPECT_TRUE(box.stopIcon);
        EXPECT_EQ(box.buttons, std::vector<std::string>{"OK"});
        EXPECT_TRUE(box.ownerDisabled);
        EXPECT_EQ(MessageBoxes(kestrova.ProcessId()).size(), 1u);
        ASSERT_TRUE(CloseWithEnter(box));
        EXPECT_TRUE(WaitUntil([&] { return kestrova.FocusedControl() == field; }));
        EXPECT_EQ(kestrova.Text(field), shown);
      }
      EXPECT_EQ(kestrova.Text(HingeName()), hinge);
      EXPECT_EQ(kestrova.Text(ServoName()), servo);
      EXPECT_TRUE(MessageBoxes(kestrova.ProcessId()).empty());
    }
  }
  EXPECT_EQ(faults, boxes);
  EXPECT_EQ(hinge, Say(example.hinge));  // "Eingabefehler" in the language spoken
  EXPECT_EQ(servo, Say(example.servo));
}

class ErrorBox : public testing::TestWithParam<FaultExample> {};

TEST_P(ErrorBox, ShowsTheFaultOnceAndTheWindowGoesOn) {
  KestrovaProcess kestrova;
  ExpectOneBoxPerFaultingKey(kestrova, GetParam(), BoxCaption(KestrovaExe()));
}

INSTANTIATE_TEST_SUITE_P(Faults, ErrorBox, testing::ValuesIn(kFaultExamples),
                         [](const auto& info) { return CaseName(info.param.what); });

// Keys typed at once after OK, before the box has gone, go on where the
// user was: the first into the field that faulted, Tab on to the next.
TEST(ErrorBox, KeysTypedAtOnceAfterOkGoOnInTheField) {
  KestrovaProcess kestrova;
  const std::string caption = BoxCaption(KestrovaExe());
  for (int round = 0; round < 10; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    TabTo(kestrova, "TTF");
    PressKey(VK_DELETE);
    const MessageBoxSeen box = WaitForMessageBox(kestrova.ProcessId(), caption);
    ASSERT_NE(box.window, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == box.window; }));
    PressKey(VK_RETURN);
    Type(L"17");
    PressKey(VK_TAB);
    const std::string chord = std::to_string(50 + round);  // new in every round
    Type(Wide(chord));
    ASSERT_TRUE(WaitUntil([&] { return kestrova.Text("TTK") == chord; }))
        << "TTF \"" << kestrova.Text("TTF") << "\", TTK \"" << kestrova.Text("TTK") << "\", focus in "
        << kestrova.FocusedControl();
    EXPECT_EQ(kestrova.Text("TTF"), "17");
    EXPECT_TRUE(MessageBoxes(kestrova.ProcessId()).empty());
  }
}

TEST(ErrorBox, ARenamedCopyNamesItsBoxAfterItsOwnFileName) {
  wchar_t folder[MAX_PATH] = {};
  GetTempPathW(MAX_PATH, folder);
  const std::wstring copy = std::wstring(folder) + L"CALC.TOOL.EXE";
  ASSERT_TRUE(CopyFileW(KestrovaExe().c_str(), copy.c_str(), FALSE));
  {
    KestrovaProcess kestrova(copy);
    EXPECT_EQ(AppTitle("CALC.TOOL.EXE"), "Calc");
    ExpectOneBoxPerFaultingKey(kestrova, kFaultExamples[0], "Calc");
  }
  DeleteFileW(copy.c_str());
}

}  // namespace
}  // namespace kestrova::test
