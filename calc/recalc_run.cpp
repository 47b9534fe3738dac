// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/recalc_run.h"

#include "calc/number_text.h"

namespace kestrova {
namespace {

double Read(const std::string& text) { return ReadNumber(text).value; }

// The number with its unit, cut after 15 characters: a number of up to 11
// characters keeps the whole unit, a longer one loses part or all of it.
ResultText MomentText(double moment) {
  ResultText text = FormatNumber(moment) + kUnit;
  if (text.size() > kResultTextMax) text.resize(kResultTextMax);
  return text;
}

}  // namespace

RecalcResult RecalcRun(HingeModel& model, const InputTexts& texts) {
  // Designated initializers fix the reading order to the fields' order.
  const HingeInputs inputs{
      .Vm = Read(texts.TVm),
      .tF = Read(texts.TTF),
      .tK = Read(texts.TTK),
      .bK = Read(texts.TBK),
      .eta = Read(texts.Teta),
      .Ca = Read(texts.TCa),
      .SH = Read(texts.TSH),
      .RH = Read(texts.TRH),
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
