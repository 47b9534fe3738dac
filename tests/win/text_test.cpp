// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Letters beyond ASCII, typed and pasted: a field shows them as they came,
// and the core reads the text by its rules, as it reads any text that is
// not a number.

#include <gtest/gtest.h>

#include <string>

#include "kestrova_process.h"
#include "keyboard.h"
#include "shadow.h"
#include "window_steps.h"

namespace kestrova::test {
namespace {

struct TextRow {
  const char* field;
  const char* text;
};

// No two rows in a row for one field, so that each is entered anew with its
// text selected; none in a chord or the control horn, where a text read as 0
// would fault.
const TextRow kTexts[] = {
    {"Teta", "12°"},           // a sign after the digits: every digit, unscaled
    {"TCa", "0,5ä"},           // the comma ends the number
    {"TBK", "Maß 450"},        // a word before it: nothing read
    {"TSH", "Плечо 7.5"},      // Cyrillic
    {"TBK", "450\u00A0mm"},    // a no-break space
    {"TVm", "39 м/с"},         // digits first, then Cyrillic
    {"TSH", "7.5 mm ±0.1 Ω"},  // signs of several scripts
    {"TCa", "ʻ0.5ʼ"},          // modifier letters as quotes
    {"TVm", "λ = 39"},         // Greek
    {"TBK", "四百五十"},       // CJK numerals are no digits
    {"Teta", "\u0661\u0662"},  // nor are Arabic-Indic digits
};

// The results the shadow shows after run, a change that did not fault.
void ExpectResultsOf(const KestrovaProcess& kestrova, const Shadow& shadow, const Answer& run) {
  ASSERT_FALSE(run.box);
  EXPECT_EQ(kestrova.Text(HingeName()), shadow.Look(HingeName()).text);
  EXPECT_EQ(kestrova.Text(ServoName()), shadow.Look(ServoName()).text);
}

TEST(Text, TypedLettersOfAnyScriptShowAsTypedAndReadByTheCoresRules) {
  KestrovaProcess kestrova;
  Shadow shadow;
  for (const TextRow& row : kTexts) {
    SCOPED_TRACE(row.text);
    TypeOver(kestrova, row.field, row.text);
    ExpectResultsOf(kestrova, shadow, shadow.Type(row.field, row.text));
  }
}

TEST(Text, PastedLettersOfAnyScriptShowAsPastedAndReadByTheCoresRules) {
  KestrovaProcess kestrova;
  Shadow shadow;
  for (const TextRow& row : kTexts) {
    SCOPED_TRACE(row.text);
    SetClipboardText(row.text);
    TabTo(kestrova, row.field);
    PressKey('V', {VK_CONTROL});
    ASSERT_TRUE(WaitUntil([&] { return HasTaken(kestrova, row.field, row.text); }))
        << kestrova.Text(row.field);
    ExpectResultsOf(kestrova, shadow, shadow.Change(row.field, row.text));
  }
}

}  // namespace
}  // namespace kestrova::test
