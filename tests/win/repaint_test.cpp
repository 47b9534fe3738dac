// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the screen shows is the whole window: after every key, the results'
// strip of the window on screen has the same pixels as after the window has
// drawn itself again from scratch. A label whose text grows, shrinks or
// becomes a word must not keep a part of what it showed before, nor lose
// its unit to a width it no longer has.

#include <gtest/gtest.h>

#include <string>

#include "kestrova_process.h"
#include "keyboard.h"
#include "message_box.h"
#include "screen.h"
#include "shadow.h"
#include "window_steps.h"

namespace kestrova::test {
namespace {

struct Typing {
  const char* what;
  const char* field;
  const char* typed;  // key by key, over the field's text
};

// In this order, each from where the one before left the window, and no
// field twice in a row, so that each is entered anew with its text
// selected.
const Typing kTypings[] = {
    {"the hinge moment shrinks, then grows back", "TTK", "40"},
    {"the results are the word for a wrong input, then numbers again", "TTF", "80"},
    {"numbers, then the word again", "TTK", "85"},
    {"the word, then numbers that grow", "TTF", "170"},
    {"the results grow long, then a fault's box", "TVm", "1e200"},
    {"from the box back to numbers", "TTK", "40"},
};

// The strip of the window, on screen, that the two results lie in: from
// the top of the first to the bottom of the window, across its width; no
// field is in it, so no caret blinks there.
RECT ResultsStrip(const KestrovaProcess& kestrova) {
  RECT client = {}, label = {};
  GetClientRect(kestrova.Window(), &client);
  MapWindowPoints(kestrova.Window(), nullptr, reinterpret_cast<POINT*>(&client), 2);
  GetWindowRect(kestrova.Control(HingeName()), &label);
  return {client.left, label.top, client.right, client.bottom};
}

// The strip as the screen shows it once the window has drawn all it had to.
Pixels DrawnPixels(const KestrovaProcess& kestrova) {
  EXPECT_TRUE(WaitUntilDrawn(kestrova));
  return ScreenPixels(ResultsStrip(kestrova));
}

// The pixels that differ between what the screen showed and what the window
// draws when it draws itself whole, counted.
std::size_t DifferingFromAWholeRepaint(const KestrovaProcess& kestrova) {
  const Pixels shown = DrawnPixels(kestrova);
  RedrawWindow(kestrova.Window(), nullptr, nullptr,
               RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_ERASENOW);
  const Pixels whole = DrawnPixels(kestrova);
  std::size_t differing = 0;
  for (std::size_t i = 0; i < shown.size() && i < whole.size(); ++i) differing += shown[i] != whole[i];
  return differing + (shown.size() != whole.size() ? 1 : 0);
}

TEST(Repaint, AfterEveryKeyTheScreenShowsWhatAWholeRepaintDraws) {
  KestrovaProcess kestrova;
  Shadow shadow;
  const std::string caption = BoxCaption(KestrovaExe());
  for (const Typing& typing : kTypings) {
    TabTo(kestrova, typing.field);
    const std::string typed = typing.typed;
    for (std::size_t length = 1; length <= typed.size(); ++length) {
      const std::string shown = typed.substr(0, length);
      SCOPED_TRACE(std::string(typing.what) + ": " + typing.field + " \"" + shown + "\"");
      Type(std::wstring(1, static_cast<wchar_t>(typed[length - 1])));
      ASSERT_TRUE(WaitUntil([&] { return kestrova.Text(typing.field) == shown; }));
      if (!shadow.Change(typing.field, shown).box) {
        ASSERT_TRUE(WaitUntil([&] { return kestrova.Text(HingeName()) == shadow.Look(HingeName()).text; }));
        ASSERT_TRUE(WaitUntil([&] { return kestrova.Text(ServoName()) == shadow.Look(ServoName()).text; }));
      } else {
        const MessageBoxSeen box = WaitForMessageBox(kestrova.ProcessId(), caption);
        ASSERT_NE(box.window, nullptr) << "no box";
        ASSERT_TRUE(CloseWithEnter(box));
        ASSERT_TRUE(WaitUntil([&] { return kestrova.FocusedControl() == typing.field; }));
      }
      EXPECT_EQ(DifferingFromAWholeRepaint(kestrova), 0u)
          << "on screen: \"" << kestrova.Text(HingeName()) << "\", \"" << kestrova.Text(ServoName()) << "\"";
    }
  }
}

}  // namespace
}  // namespace kestrova::test
