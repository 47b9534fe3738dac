// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/recalc_run.h"

#include "calc/checked_math.h"
#include "calc/math_error.h"

namespace kestrova {
namespace {

TextReading Read(const std::string& text) {
  try {
    return {ReadNumber(text)};
  } catch (const EOverflow&) {
    return {.read = {}, .overflow = true};
  }
}

// The value a run uses; a value beyond the double range faults here, where
// reading it in the run's order would have.
double Value(const TextReading& reading) {
  if (reading.overflow) checked::RaiseOverflow();
  return reading.read.value;
}

// The number with its unit, cut after 15 characters: a number of up to 11
// characters keeps the whole unit, a longer one loses part or all of it.
ResultText MomentText(double moment) {
  ResultText text = FormatNumber(moment) + kUnit;
  if (text.size() > kResultTextMax) text.resize(kResultTextMax);
  return text;
}

}  // namespace

RecalcResult RecalcRun(HingeModel& model, const InputTexts& texts, InputReadings* readings) {
  InputReadings read;
  InputReadings& r = readings != nullptr ? *readings : read;
  r = {Read(texts.TVm),  Read(texts.TTF), Read(texts.TTK), Read(texts.TBK),
       Read(texts.Teta), Read(texts.TCa), Read(texts.TSH), Read(texts.TRH)};
  // Designated initializers fix the order to the fields' order: the first
  // value beyond the double range faults, as when the texts are read in turn.
  const HingeInputs inputs{
      .Vm = Value(r.TVm),
      .tF = Value(r.TTF),
      .tK = Value(r.TTK),
      .bK = Value(r.TBK),
      .eta = Value(r.Teta),
      .Ca = Value(r.TCa),
      .SH = Value(r.TSH),
      .RH = Value(r.TRH),
  };
  RecalcResult result;
  result.values = model.compute(inputs);
  if (result.values.inputError) {
    result.hinge = kInputErrorText;
    result.servo = kInputErrorText;
    return result;
  }
  result.hinge = MomentText(result.values.MR);
  result.servo = MomentText(result.values.SR);
  return result;
}

}  // namespace kestrova
