// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the result labels' tooltips say: each moment in the units of servo
// data sheets, or, while "Eingabefehler" shows, why. And the same as one
// line of text, for a screen that shows no tooltips.

#include <string>

#include "calc/hinge_model.h"

namespace kestrova {

struct ResultTips {
  std::string hinge;  // for Lab_MR
  std::string servo;  // for Lab_SR
};

// Example: defaults -> "Für Servo-Datenblätter:\n1.18 kg·cm, 16.34 oz·in" and
//                      "Für Servo-Datenblätter:\n0.55 kg·cm, 7.66 oz·in"
[[nodiscard]] ResultTips ResultToolTips(const HingeResult& values);

// The tooltips' last lines alone: each moment in kg·cm and oz·in, or why
// there are none. A phone shows them as text under the results, since a
// touch screen never shows a tooltip.
// Example: defaults -> "1.18 kg·cm, 16.34 oz·in" and "0.55 kg·cm, 7.66 oz·in"
[[nodiscard]] ResultTips ResultNotes(const HingeResult& values);

}  // namespace kestrova
