// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The notes: what a text was read as, and whether the linkage reaches. The
// examples of form/, each text pasted into its field as one change (a box
// may come with it) and the stored text pasted back: the note in its place,
// in sight already while the box is open, its brief what the screen shows,
// its full text what a screen reader reads, the other note nowhere; and
// gone with its cause. Each in the language spoken, as the test's own
// session says it there; the examples say it in German.

// clang-format off
#include <windows.h>
#include <oleacc.h>
// clang-format on
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "accessible.h"
#include "form/examples/examples.h"
#include "form/wording/catalogue.h"
#include "form/wording/notes.h"
#include "kestrova_process.h"
#include "keyboard.h"
#include "message_box.h"
#include "screen.h"
#include "shadow.h"
#include "support/rows_by_name.h"
#include "window_steps.h"

namespace kestrova::test {
namespace {

class Notes : public AccessibleTest {};

RECT InClient(HWND window, HWND control) {
  RECT place = {};
  GetWindowRect(control, &place);
  MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&place), 2);
  return place;
}

// The window's visible controls other than one.
std::vector<HWND> OtherControls(HWND window, HWND one) {
  struct Found {
    HWND one;
    std::vector<HWND> others;
  } found{one, {}};
  EnumChildWindows(
      window,
      [](HWND child, LPARAM lParam) -> BOOL {
        auto* seen = reinterpret_cast<Found*>(lParam);
        if (child != seen->one && IsWindowVisible(child)) seen->others.push_back(child);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found.others;
}

// Puts a text into a field as one change: pasted, or Delete for none, over
// its whole text, selected as the field is entered anew; returns once the
// field has taken as much of it as it holds (a megabyte takes a while).
void Put(KestrovaProcess& kestrova, std::string_view field, const std::string& text) {
  if (kestrova.FocusedControl() == field) {
    PressKey(VK_TAB, {VK_SHIFT});
    ASSERT_TRUE(WaitUntil([&] { return kestrova.FocusedControl() != field; }));
  }
  TabTo(kestrova, field);
  if (text.empty()) {
    PressKey(VK_DELETE);
  } else {
    SetClipboardText(text);
    PressKey('V', {VK_CONTROL});
  }
  const std::string kept = text.substr(0, kFieldMaxLength);
  ASSERT_TRUE(WaitUntil([&] { return HasTaken(kestrova, field, kept); }, 30000)) << kestrova.Text(field);
}

struct NoteShown {
  RowRole role;
  std::string_view text;
};

// The notes of those roles show their texts in full, each at its place,
// over nothing; every other note shows nothing.
void ExpectNotes(const KestrovaProcess& kestrova, std::initializer_list<NoteShown> shown) {
  for (const Row& row : RowTable()) {
    if (row.kind != RowKind::Note) continue;
    SCOPED_TRACE(row.name);
    HWND label = kestrova.Control(row.name);
    const auto note =
        std::find_if(shown.begin(), shown.end(), [&](const NoteShown& n) { return n.role == row.role; });
    if (note == shown.end()) {
      EXPECT_TRUE(label == nullptr || !IsWindowVisible(label));
      continue;
    }
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(IsWindowVisible(label));
    EXPECT_EQ(TextOf(label), note->text);
    EXPECT_EQ(AccessibleOf(label).name, note->text);
    RECT client = {}, place = InClient(kestrova.Window(), label), overlap = {};
    GetClientRect(kestrova.Window(), &client);
    EXPECT_TRUE(place.left >= 0 && place.top >= 0 && place.right <= client.right &&
                place.bottom <= client.bottom);
    EXPECT_GT(place.right, place.left);
    for (HWND other : OtherControls(kestrova.Window(), label)) {
      const RECT beside = InClient(kestrova.Window(), other);
      EXPECT_FALSE(IntersectRect(&overlap, &place, &beside)) << TextOf(other);
    }
  }
}

// The note of that role shows its brief on the screen, as the window
// paints it.
void ExpectBriefShown(const KestrovaProcess& kestrova, RowRole shown, std::string_view brief) {
  EXPECT_TRUE(ShowsBrief(kestrova, kestrova.Control(RowOf(shown).name), brief)) << "not \"" << brief << "\"";
}

// What the note of the example's role says, in brief and in full, as the
// test's session says it after the example's change: in German, as the
// example says it.
Note Said(const NoteExample& example, const Shadow& shadow) {
  if (example.on == RowRole::None) return {};
  const RowLook& look = shadow.Look(RowOf(example.on).name);
  if (Spoken() == Language::German) {
    EXPECT_EQ(look.tip, example.note);
    EXPECT_EQ(look.text, example.brief);
  }
  return {look.text, look.tip};
}

TEST_F(Notes, SayWhatATextWasReadAsAndWhetherTheLinkageReaches) {
  KestrovaProcess kestrova;
  for (const NoteExample& example : kNoteExamples) {
    const std::string text = ExampleText(example);
    SCOPED_TRACE(std::string(example.field) + " \"" + text.substr(0, 20) + "\"");
    const std::string kept = text.substr(0, kFieldMaxLength);
    Shadow shadow;
    const bool faults = shadow.Change(example.field, kept).box.has_value();
    const Note note = Said(example, shadow);
    Put(kestrova, example.field, text);
    const RowRole shown = example.on;
    if (faults) {
      const MessageBoxSeen box = WaitForMessageBox(kestrova.ProcessId(), BoxCaption(KestrovaExe()));
      ASSERT_NE(box.window, nullptr);
      ExpectNotes(kestrova, {{shown, note.full}});  // in sight with the box
      ASSERT_TRUE(CloseWithEnter(box));
    }
    ExpectNotes(kestrova, {{shown, note.full}});
    if (shown != RowRole::None) ExpectBriefShown(kestrova, shown, note.brief);
    // Put back, the note is gone.
    const std::string stored = FindField(example.field)->row->text;
    Put(kestrova, example.field, stored);
    ExpectNotes(kestrova, {});
  }
  EXPECT_TRUE(MessageBoxes(kestrova.ProcessId()).empty());
}

TEST_F(Notes, ComeAndGoWithUndoAndCarryTheirTextAsTooltip) {
  KestrovaProcess kestrova;
  const NoteExample& comma = kNoteExamples[0];
  ASSERT_EQ(comma.on, RowRole::Readings);
  Shadow shadow;
  shadow.Change(comma.field, std::string(comma.text));
  const std::string said = Said(comma, shadow).full;
  Put(kestrova, comma.field, std::string(comma.text));
  ExpectNotes(kestrova, {{RowRole::Readings, said}});
  HWND note = kestrova.Control(RowOf(RowRole::Readings).name);
  EXPECT_EQ(ToolTipOver(kestrova, note, said), said);
  PressKey('Z', {VK_CONTROL});  // undo: the stored text again
  ASSERT_TRUE(WaitUntil([&] { return kestrova.Text(comma.field) == FindField(comma.field)->row->text; }));
  ExpectNotes(kestrova, {});
  PressKey('Z', {VK_CONTROL});  // an edit's undo undoes itself
  ASSERT_TRUE(WaitUntil([&] { return kestrova.Text(comma.field) == comma.text; }));
  ExpectNotes(kestrova, {{RowRole::Readings, said}});
}

// Past a result grown long, over nothing.
TEST_F(Notes, StandPastAResultGrownLong) {
  KestrovaProcess kestrova;
  Put(kestrova, "TTK", "200");  // wider than the chord
  Put(kestrova, "Teta", "30");
  EXPECT_EQ(kestrova.Text(ServoName()), Say(kInputErrorText));
  Shadow shadow;
  shadow.Change("TTK", "200");
  shadow.Change("Teta", "30");
  const RowLook& note = shadow.Look(RowOf(RowRole::Linkage).name);
  // The reason for "Eingabefehler" too, under "Ergebnisse:".
  ExpectNotes(kestrova, {{RowRole::Readings, shadow.Look(RowOf(RowRole::Readings).name).tip},
                         {RowRole::Linkage, note.tip}});
  ExpectBriefShown(kestrova, RowRole::Linkage, note.text);
}

}  // namespace
}  // namespace kestrova::test
