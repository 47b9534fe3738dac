// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What to type, and how far the answer holds: form/'s examples, each typed
// or pasted on a window as it opens, and the line looked for where a person
// finds it: a note's brief on the screen, a label's text, a row's tooltip.
// The page alone shows a list and a field's help in sight. In German the
// example's line; in every language the row's whole text or tip, as the
// test's own session says it there.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "accessible.h"
#include "case_name.h"
#include "form/examples/examples.h"
#include "form/session/window_session.h"
#include "form/wording/catalogue.h"
#include "kestrova_process.h"
#include "keyboard.h"
#include "message_box.h"
#include "screen.h"
#include "shadow.h"
#include "support/rows_by_name.h"
#include "window_steps.h"

namespace kestrova {

// A case named by what it shows, not by its bytes.
void PrintTo(const HelpExample& example, std::ostream* out) { *out << example.what; }

namespace test {
namespace {

std::vector<HelpExample> InTheWindow() {
  std::vector<HelpExample> examples;
  std::copy_if(
      std::begin(kHelpExamples), std::end(kHelpExamples), std::back_inserter(examples),
      [](const HelpExample& example) { return example.where == Said::Text || example.where == Said::Tip; });
  return examples;
}

bool HasLine(std::string_view text, std::string_view line) {
  for (std::size_t start = 0;;) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    if (text.substr(start, end - start) == line) return true;
    if (end == text.size()) return false;
    start = end + 1;
  }
}

class Help : public AccessibleTest, public testing::WithParamInterface<HelpExample> {};

TEST_P(Help, SaysWhatToTypeAndHowFarTheAnswerHolds) {
  const HelpExample& example = GetParam();
  KestrovaProcess kestrova;
  Shadow shadow;
  for (const Edit& edit : example.Edits()) {
    if (!edit.pasted) {
      TypeOver(kestrova, edit.field, edit.text);
      shadow.Type(edit.field, edit.text);
      continue;
    }
    SetClipboardText(edit.text);
    TabTo(kestrova, edit.field);
    PressKey('V', {VK_CONTROL});
    ASSERT_TRUE(WaitUntil([&] { return HasTaken(kestrova, edit.field, FirstLine(edit.text)); }))
        << kestrova.Text(edit.field);
    shadow.Paste(edit.field, edit.text);
  }
  const RowLook& said = shadow.Look(example.row);
  const bool german = Spoken() == Language::German;
  HWND row = kestrova.Control(example.row);
  const bool shown = row != nullptr && IsWindowVisible(row);
  if (example.where == Said::Text) {
    const auto shows = [&](std::string_view line) {
      return shown &&
             (FindRow(example.row)->kind == RowKind::Note ? ShowsBrief(kestrova, row, line)
                                                          : HasLine(kestrova.Text(example.row), line));
    };
    if (german) {
      EXPECT_EQ(shows(example.line), example.says);
    }
    EXPECT_EQ(shown, said.shown);
    if (said.shown) {
      EXPECT_TRUE(shows(said.text)) << "not \"" << said.text << "\"";
    }
  } else {
    ASSERT_TRUE(shown);
    const std::string tip = ToolTipOver(kestrova, row, said.tip);
    EXPECT_EQ(tip, said.tip);
    if (german) {
      EXPECT_EQ(HasLine(tip, example.line), example.says) << tip;
    }
  }
  EXPECT_TRUE(MessageBoxes(kestrova.ProcessId()).empty());
}

INSTANTIATE_TEST_SUITE_P(Examples, Help, testing::ValuesIn(InTheWindow()),
                         [](const testing::TestParamInfo<HelpExample>& info) {
                           return CaseName(info.param.what);
                         });

}  // namespace
}  // namespace test
}  // namespace kestrova
