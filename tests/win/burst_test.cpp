// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Keys sent all at once around the error box, in one SendInput call, as a
// fast typist who knows the box closes it with Enter and types on: the
// program takes them from one queue in the order they came, so each lands
// where it lands when typed slowly. A key typed while the box is open
// reaches no field, Enter closes the box, and the keys after it go on from
// the field the box gave the focus back to.
//
// Each burst runs in a window of its own, KESTROVA_BURST_ROUNDS times
// (3 unless told).

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "case_name.h"
#include "form/session/window_session.h"
#include "kestrova_process.h"
#include "keyboard.h"
#include "message_box.h"
#include "shadow.h"
#include "window_steps.h"

namespace kestrova::test {
namespace {

// A field's text as a key changes it.
struct Change {
  const char* field;
  const char* text;
};

struct Burst {
  const char* what;
  const char* from;  // the field it starts in, entered with its text selected
  Keys keys;
  // What the keys change, key by key, as a user typing slowly sees it; the
  // keys end in the field they change last.
  std::vector<Change> changes;
};

const Burst kBursts[] = {
    {"emptying TRH, OK, Shift+Tab and emptying TSH",
     "TRH",
     Keys().Press(VK_DELETE).Press(VK_RETURN).Press(VK_TAB, {VK_SHIFT}).Press(VK_DELETE),
     {{"TRH", ""}, {"TSH", ""}}},
    {"emptying TTF, OK, typing 17, Tab and typing 55",
     "TTF",
     Keys().Press(VK_DELETE).Press(VK_RETURN).Type(L"17").Press(VK_TAB).Type(L"55"),
     {{"TTF", ""}, {"TTF", "1"}, {"TTF", "17"}, {"TTK", "5"}, {"TTK", "55"}}},
    {"emptying TTF, a key while the box is open, OK and typing 2",
     "TTF",
     Keys().Press(VK_DELETE).Type(L"5").Press(VK_RETURN).Type(L"2"),
     {{"TTF", ""}, {"TTF", "2"}}},
};

void PrintTo(const Burst& burst, std::ostream* out) { *out << burst.what; }

int Rounds() {
  const char* rounds = std::getenv("KESTROVA_BURST_ROUNDS");
  return rounds != nullptr ? std::atoi(rounds) : 3;
}

// What the window shows once it has taken every key: each field's text,
// both results, and the box of the last change if it faults.
struct Outcome {
  std::map<std::string, std::string> texts;
  std::string hinge, servo;
  std::optional<FaultBox> box;
  std::string focus;
};

Outcome ExpectedOutcome(const Burst& burst) {
  Outcome outcome;
  for (const FieldRow& field : FieldTable()) outcome.texts[field.name] = field.row->text;
  Shadow shadow;
  for (const Change& change : burst.changes) {
    shadow.Enter(change.field);
    outcome.texts[change.field] = change.text;
    outcome.focus = change.field;
    outcome.box = shadow.Change(change.field, change.text).box;
    if (outcome.box) outcome.focus = outcome.box->focusAfter->name;
  }
  outcome.hinge = shadow.Look(HingeName()).text;
  outcome.servo = shadow.Look(ServoName()).text;
  return outcome;
}

// What the window shows, for a failure's message.
std::string Shown(const KestrovaProcess& kestrova) {
  std::string shown;
  for (const FieldRow& field : FieldTable())
    shown += std::string(field.name) + " \"" + kestrova.Text(field.name) + "\", ";
  for (const MessageBoxSeen& box : MessageBoxes(kestrova.ProcessId())) shown += "box \"" + box.text + "\", ";
  return shown + "focus in " + kestrova.FocusedControl();
}

class Bursts : public testing::TestWithParam<Burst> {};

TEST_P(Bursts, LandWhereKeysTypedSlowlyLand) {
  const Burst& burst = GetParam();
  const Outcome expected = ExpectedOutcome(burst);
  const std::string caption = BoxCaption(KestrovaExe());
  ASSERT_GT(Rounds(), 0);
  for (int round = 0; round < Rounds(); ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    KestrovaProcess kestrova;
    TabTo(kestrova, burst.from);
    burst.keys.Send();
    // The last key taken, and with it every key before it: the texts it
    // leaves, and the box it opens, drawn.
    MessageBoxSeen box;
    const auto lastKeyTaken = [&] {
      for (const auto& [field, text] : expected.texts) {
        if (kestrova.Text(field) != text) return false;
      }
      if (!expected.box) return true;
      for (const MessageBoxSeen& shown : MessageBoxes(kestrova.ProcessId())) {
        if (shown.caption == caption && shown.text == expected.box->text && shown.stopIcon) box = shown;
      }
      return box.window != nullptr;
    };
    ASSERT_TRUE(WaitUntil(lastKeyTaken)) << Shown(kestrova);
    EXPECT_EQ(MessageBoxes(kestrova.ProcessId()).size(), expected.box ? 1u : 0u) << Shown(kestrova);
    EXPECT_EQ(kestrova.Text(HingeName()), expected.hinge);
    EXPECT_EQ(kestrova.Text(ServoName()), expected.servo);
    if (expected.box) {
      EXPECT_TRUE(box.ownerDisabled);
      ASSERT_TRUE(CloseWithEnter(box));
    }
    EXPECT_TRUE(WaitUntil([&] { return kestrova.FocusedControl() == expected.focus; })) << Shown(kestrova);
    for (const auto& [field, text] : expected.texts) EXPECT_EQ(kestrova.Text(field), text) << field;
  }
}

INSTANTIATE_TEST_SUITE_P(AroundTheBox, Bursts, testing::ValuesIn(kBursts),
                         [](const auto& info) { return CaseName(info.param.what); });

}  // namespace
}  // namespace kestrova::test
