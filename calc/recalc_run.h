// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// One recalculation: the eight field texts in, the two result texts out.

#include <cstddef>
#include <string>

#include "calc/catalogue_mark.h"
#include "calc/hinge_model.h"
#include "calc/number_text.h"

namespace kestrova {

// The eight field texts, named after their fields and read in this order.
struct InputTexts {
  std::string TVm;   // airspeed
  std::string TTF;   // total chord
  std::string TTK;   // control-surface chord
  std::string TBK;   // control-surface span
  std::string Teta;  // deflection
  std::string TCa;   // lift coefficient
  std::string TSH;   // servo arm
  std::string TRH;   // control horn
};

// A text of at most 15 characters, as a result label shows it.
using ResultText = std::string;

inline constexpr std::size_t kResultTextMax = 15;
inline constexpr char kUnit[] = " Ncm";
inline constexpr char kInputErrorText[] = N_("Eingabefehler");

// What one text was read as: ReadNumber's value and error position, or that
// its value lies beyond the double range, where ReadNumber faults.
struct TextReading {
  ReadResult read;
  bool overflow = false;

  // Whether the text was a number, read whole.
  [[nodiscard]] bool IsNumber() const { return !overflow && read.errorPos == 0; }
};

// The eight texts as read, named after their fields.
struct InputReadings {
  TextReading TVm, TTF, TTK, TBK, Teta, TCa, TSH, TRH;
};

struct RecalcResult {
  ResultText hinge;    // for Lab_MR
  ResultText servo;    // for Lab_SR
  HingeResult values;  // the unrounded working values behind the texts
};

// Reads each text once with ReadNumber (a text that is not a number counts
// with the value the reader leaves), runs the model, and writes both moments
// with FormatNumber and " Ncm", each cut after 15 characters; both texts are
// "Eingabefehler" when the control-surface chord exceeds the total chord.
// Throws EZeroDivide, EInvalidOp or EOverflow as ReadNumber and
// HingeModel::compute do, the first text beyond the double range in the
// fields' order overflowing; then no text is produced. Given readings, it
// fills them with what each text was read as before anything can fault, so
// that they tell it also of a run that then faults.
//
// Examples (the other texts at their defaults):
//   defaults            -> " 11.5 Ncm", "  5.4 Ncm"
//   TTK "85"            -> " 43.8 Ncm", " 20.5 Ncm"
//   TTF "17"            -> "Eingabefehler", "Eingabefehler"
//   TVm "1000000"       -> "7588327374.3 Nc", "3557028456.7 Nc"
//   TSH "7.5 "          -> TSH read as 75, error position 4
//   TVm "1e400"         -> TVm read as beyond the double range: EOverflow
[[nodiscard]] RecalcResult RecalcRun(HingeModel& model, const InputTexts& texts,
                                     InputReadings* readings = nullptr);

}  // namespace kestrova
