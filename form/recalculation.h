// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// One recalculation as every window shows it: the eight field texts in; out
// come either both result texts with their tooltips, or what the error box
// says. Every front end (the desktop window, the page, the Windows program)
// makes this one call per change of a field and shows what comes back.

#include <string>
#include <variant>

#include "calc/hinge_model.h"
#include "calc/math_error.h"
#include "calc/recalc_run.h"
#include "form/result_tips.h"

namespace kestrova {

// Both results, for the hinge-moment and the servo-moment label, and their
// tooltips. The hinge moment is shown first.
struct ShownResults {
  ResultText hinge;
  ResultText servo;
  ResultTips tips;
  HingeResult values;  // the unrounded working values behind them
};

// A fault: its kind, and the text of its error box (the German message with
// the "." rule of ErrorBoxText). The labels keep what they show.
struct ShownFault {
  MathFault kind;
  std::string boxText;
};

using Recalculation = std::variant<ShownResults, ShownFault>;

// Runs RecalcRun on the model, which carries the hinge angle from one change
// to the next, and says what to show. Never throws a fault of the
// calculation: a fault comes back as its box.
//
// Examples (the other texts at their stored values, on a fresh model):
//   stored texts -> " 11.5 Ncm", "  5.4 Ncm",
//                   "Für Servo-Datenblätter:\n1.18 kg·cm, 16.34 oz·in", …
//   TTF ""       -> ZeroDivide, "Gleitkommadivision durch Null."
//   TVm "1e200"  -> Overflow, "Gleitkommaüberlauf."
Recalculation Recalculate(HingeModel& model, const InputTexts& texts);

}  // namespace kestrova
