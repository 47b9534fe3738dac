// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every text a label or a note says in English fits where its German one
// stands, at 100 % and 200 %: measured in the window's own font, as the
// window picks it, against the room form/ gives its row, scaled. German's
// own measures are listed beside them, as they stand.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "form/examples/examples.h"
#include "form/wording/catalogue.h"
#include "screen.h"
#include "shadow.h"
#include "support/rows_by_name.h"
#include "support/speaking.h"
#include "win/scale.h"

namespace kestrova::test {
namespace {

struct RowText {
  const Row* row;
  std::string text;
};

// What a row says after a field's text changes on a fresh window.
RowText After(std::string_view field, const std::string& text, const Row& row, Shadow shadow = {}) {
  shadow.Change(field, text.substr(0, kFieldMaxLength));
  return {&row, shadow.Look(row.name).text};
}

// Every text the labels and notes say in the language spoken: each label as
// the window opens, "Eingabefehler" in each result, and every note of
// form/'s examples where it stands, a reading also as the second, after the
// hinge moment (after TVm's, or for TVm's own, after the reason for
// "Eingabefehler", which comes first).
std::vector<RowText> TextsSaid() {
  std::vector<RowText> said;
  for (const Row& row : RowTable()) {
    if (row.kind == RowKind::Label) said.push_back({&row, std::string(Say(row.text))});
  }
  for (const RowRole result : {RowRole::HingeResult, RowRole::ServoResult})
    said.push_back(After("TTK", "200", RowOf(result)));
  for (const NoteExample& example : kNoteExamples) {
    if (example.on == RowRole::None) continue;
    const std::string text = ExampleText(example);
    said.push_back(After(example.field, text, RowOf(example.on)));
    if (example.on != RowRole::Readings) continue;
    Shadow first;
    if (example.field == "TVm") {
      first.Change("TTK", "200");
    } else {
      first.Change("TVm", "39 ");
    }
    said.push_back(After(example.field, text, RowOf(RowRole::MoreReadings), first));
  }
  for (const HelpExample& example : kHelpExamples) {
    if (example.where != Said::Text) continue;
    Shadow shadow;
    for (const Edit& edit : example.Edits()) {
      if (edit.pasted) {
        shadow.Paste(edit.field, edit.text);
      } else {
        shadow.Type(edit.field, edit.text);
      }
    }
    said.push_back({FindRow(example.row), shadow.Look(example.row).text});
  }
  return said;
}

// The texts wider than their rooms at dpi; and each row's widest text
// against its room, printed.
std::vector<std::string> TooWide(const std::vector<RowText>& said, UINT dpi) {
  std::vector<std::string> tooWide;
  std::vector<int> widest(kRowCount, -1);
  std::vector<std::string> widestText(kRowCount);
  for (const RowText& one : said) {
    const int width = TextWidth(one.text, one.row->font, dpi), room = Scaled(RoomOf(*one.row), dpi);
    if (width > room)
      tooWide.push_back(std::string(one.row->name) + " \"" + one.text + "\": " + std::to_string(width) +
                        " px, room " + std::to_string(room));
    if (width > widest[RowIndex(*one.row)]) {
      widest[RowIndex(*one.row)] = width;
      widestText[RowIndex(*one.row)] = one.text;
    }
  }
  std::printf("%s at %u %%: each row's widest text, of its room\n", std::string(TagOf(Spoken())).c_str(),
              dpi * 100 / kDesignDpi);
  for (const Row& row : RowTable()) {
    if (widest[RowIndex(row)] < 0) continue;
    std::printf("  %-12s %3d of %3d px: \"%s\"\n", row.name, widest[RowIndex(row)], Scaled(RoomOf(row), dpi),
                widestText[RowIndex(row)].c_str());
  }
  return tooWide;
}

TEST(Fit, EveryEnglishTextFitsItsRowsRoomAtEachDensity) {
  for (const UINT dpi : {kDesignDpi, 2 * kDesignDpi}) {
    SCOPED_TRACE(std::to_string(dpi) + " dpi");
    {
      const Speaking german(Language::German);
      TooWide(TextsSaid(), dpi);
    }
    const Speaking english(Language::English);
    EXPECT_EQ(TooWide(TextsSaid(), dpi), std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace kestrova::test
