// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form/session/error_box.h"

#include <gtest/gtest.h>

#include "support/speaking.h"

namespace kestrova {
namespace {

struct TextRow {
  const char* in;
  const char* out;
};

TEST(AppTitle, TakesTheFileNameCutAtItsFirstDotInLowerCase) {
  const TextRow rows[] = {
      {"CALCULATOR.EXE", "Calculator"},                   // upper case with extension
      {"my.tool.exe", "my"},                              // cut at the first dot
      {"/usr/bin/kestrova", "kestrova"},                  // directory dropped, first letter kept
      {"C:\\Programme\\v1.3\\KESTROVA.EXE", "Kestrova"},  // Windows' folders
      {"C:\\Daten/CALC.TOOL.EXE", "Calc"},                // either slash
      {"/opt/v1.3/KesTrova", "Kestrova"},
      {"/tmp/ÜBER.bin", "Über"},           // a non-ASCII first letter stays whole
      {"/tmp/ÄÖÜ×ÀÞ", "Äöü×àþ"},           // Latin-1 capitals lowered, the sign × kept
      {"/tmp/Maß.exe", "Maß"},             // ß, the letter after Þ, is lower case already
      {"/srv/kestrova.html", "kestrova"},  // the page's file name
      {"/home/u/.hidden", ""},             // a dot file gives no title
      {"", ""},
  };
  for (const TextRow& row : rows) {
    SCOPED_TRACE(row.in);
    EXPECT_EQ(AppTitle(row.in), row.out);
  }
}

TEST(ErrorBoxText, AppendsADotAfterALastCharacterAboveIt) {
  const TextRow rows[] = {
      {"Gleitkommadivision durch Null", "Gleitkommadivision durch Null."},
      {"Ungültige Gleitkommaoperation", "Ungültige Gleitkommaoperation."},
      {"Gleitkommaüberlauf", "Gleitkommaüberlauf."},  // ends in a non-ASCII letter
      {"Fertig.", "Fertig."},
      {"Halt ", "Halt "},
      {"eins,", "eins,"},  // a comma sorts below the dot
      {"a/", "a/."},       // a slash above it
      {"Fehler 7", "Fehler 7."},
      {"", ""},
  };
  for (const TextRow& row : rows) {
    SCOPED_TRACE(row.in);
    EXPECT_EQ(ErrorBoxText(row.in), row.out);
  }
}

TEST(FaultBoxText, SaysTheFaultInTheLanguageSpoken) {
  struct FaultRow {
    MathFault kind;
    const char* german;
    const char* english;
  };
  const FaultRow rows[] = {
      {MathFault::ZeroDivide, "Gleitkommadivision durch Null.", "Floating point division by zero."},
      {MathFault::InvalidOp, "Ungültige Gleitkommaoperation.", "Invalid floating point operation."},
      {MathFault::Overflow, "Gleitkommaüberlauf.", "Floating point overflow."},
  };
  for (const FaultRow& row : rows) {
    SCOPED_TRACE(row.german);
    EXPECT_EQ(FaultBoxText(row.kind), row.german);
    const test::Speaking english(Language::English);
    EXPECT_EQ(FaultBoxText(row.kind), row.english);
  }
}

}  // namespace
}  // namespace kestrova
