// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/recalc_run.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <string>

#include "fault_of.h"

namespace kestrova {
namespace {

// One field's text in place of its start value.
struct Change {
  std::string InputTexts::*field;
  const char* text;
};

// The texts the window starts with, with the given changes.
InputTexts With(std::initializer_list<Change> changes = {}) {
  InputTexts texts{"39", "170", "40", "450", "12", "0.5", "7.5", "16"};
  for (const Change& change : changes) texts.*change.field = change.text;
  return texts;
}

TEST(RecalcRun, TurnsTheEightTextsIntoBothResultTexts) {
  struct Row {
    InputTexts texts;
    const char* hinge;
    const char* servo;
  };
  const Row rows[] = {
      {With(), " 11.5 Ncm", "  5.4 Ncm"},
      {With({{&InputTexts::TTK, "85"}}), " 43.8 Ncm", " 20.5 Ncm"},
      {With({{&InputTexts::Teta, "-12"}}), " -5.7 Ncm", " -2.7 Ncm"},
      {With({{&InputTexts::TVm, ""}}), "  0.0 Ncm", "  0.0 Ncm"},
      {With({{&InputTexts::TCa, "0,5"}}), "  8.6 Ncm", "  4.0 Ncm"},
      {With({{&InputTexts::TSH, "7.5 "}}), " 11.5 Ncm", " 54.1 Ncm"},
      {With({{&InputTexts::TTF, "17"}}), "Eingabefehler", "Eingabefehler"},
      {With({{&InputTexts::TVm, "1000000"}}), "7588327374.3 Nc", "3557028456.7 Nc"},
      {With({{&InputTexts::TVm, "1e20"}}), " 7.6E+0037 Ncm", " 3.6E+0037 Ncm"},
      // An 11-character number keeps the whole unit, a 12-character one loses
      // its end, a 15-character one all of it.
      {With({{&InputTexts::TVm, "39000"}}), "11541845.9 Ncm", "5410240.3 Ncm"},
      {With({{&InputTexts::TVm, "390000"}}), "1154184593.6 Nc", "541024028.3 Ncm"},
      {With({{&InputTexts::TVm, "390000000"}}), "115418459362723", "541024028262764"},
  };
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    const Row& row = rows[i];
    SCOPED_TRACE("row " + std::to_string(i));
    HingeModel model;
    const RecalcResult r = RecalcRun(model, row.texts);
    EXPECT_EQ(r.hinge, row.hinge);
    EXPECT_EQ(r.servo, row.servo);
    EXPECT_LE(r.hinge.size(), kResultTextMax);
    EXPECT_LE(r.servo.size(), kResultTextMax);
  }
}

TEST(RecalcRun, FaultsLeaveWithoutTexts) {
  struct Row {
    InputTexts texts;
    Fault fault;
  };
  const Row rows[] = {
      {With({{&InputTexts::TTF, ""}}), MathFault::ZeroDivide},
      {With({{&InputTexts::TTK, ""}}), MathFault::ZeroDivide},
      {With({{&InputTexts::TTK, "170"}}), MathFault::ZeroDivide},  // equal to the total chord
      {With({{&InputTexts::TRH, ""}}), MathFault::ZeroDivide},
      {With({{&InputTexts::TRH, ""}, {&InputTexts::TSH, ""}}), MathFault::InvalidOp},
      {With({{&InputTexts::TTK, "-40"}}), MathFault::InvalidOp},
      {With({{&InputTexts::TVm, "1e200"}}), MathFault::Overflow},
      {With({{&InputTexts::TBK, "1e400"}}), MathFault::Overflow},  // a text beyond the double range
  };
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    const Row& row = rows[i];
    SCOPED_TRACE("row " + std::to_string(i));
    HingeModel model;
    EXPECT_EQ(FaultOf([&] { return RecalcRun(model, row.texts); }), row.fault);
  }
}

TEST(RecalcRun, TheModelCarriesThetaFromRunToRun) {
  const InputTexts wide = With({{&InputTexts::TTK, "200"}});

  HingeModel fresh;
  const RecalcResult first = RecalcRun(fresh, wide);
  EXPECT_EQ(first.hinge, "Eingabefehler");
  EXPECT_EQ(first.values.MR, 0);

  HingeModel used;
  EXPECT_EQ(RecalcRun(used, With()).hinge, " 11.5 Ncm");
  const RecalcResult after = RecalcRun(used, wide);
  EXPECT_EQ(after.servo, "Eingabefehler");
  EXPECT_NEAR(after.values.MR, 67.609, 5e-4);
  EXPECT_NEAR(after.values.SR, 31.692, 5e-4);
}

TEST(RecalcRun, ReadsEachTextOnceAndTellsWhatItWasReadAs) {
  InputTexts texts = With({{&InputTexts::TSH, "7.5 "}, {&InputTexts::TVm, "1e400"}});
  texts.TBK = "1" + std::string(400, '0') + "x";  // digits alone beyond the double range
  // A value beyond the range faults as soon as the run uses it, and what
  // each text was read as is known all the same.
  HingeModel model;
  InputReadings readings;
  EXPECT_EQ(FaultOf([&] { return RecalcRun(model, texts, &readings); }), MathFault::Overflow);
  EXPECT_EQ(readings.TSH.read.value, 75);
  EXPECT_EQ(readings.TSH.read.errorPos, 4);
  EXPECT_FALSE(readings.TSH.overflow);
  EXPECT_TRUE(readings.TVm.overflow);
  EXPECT_TRUE(readings.TBK.overflow);
  EXPECT_EQ(readings.TRH.read.value, 16);  // read all the same, after them
  // Told what the texts were read as or not, the run is the same.
  const InputTexts arm = With({{&InputTexts::TSH, "7.5 "}});
  EXPECT_EQ(RecalcRun(model, arm, &readings).servo, RecalcRun(model, arm).servo);
  EXPECT_EQ(readings.TSH.read.value, 75);
  EXPECT_FALSE(readings.TVm.overflow);
}

TEST(RecalcRun, ReadsAnyTextWithoutCrashing) {
  HingeModel model;
  std::string junk;
  for (int c = 0; c < 256; ++c) junk += static_cast<char>(c);
  InputTexts texts = With();
  texts.TCa = junk;
  texts.TBK = std::string(1 << 20, '4');  // a megabyte of digits overflows
  EXPECT_EQ(FaultOf([&] { return RecalcRun(model, texts); }), MathFault::Overflow);
  texts.TBK = "450" + junk;
  EXPECT_EQ(RecalcRun(model, texts).hinge, "  8.6 Ncm");  // TCa reads as 0
}

}  // namespace
}  // namespace kestrova
