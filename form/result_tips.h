// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the result labels' tooltips say: each moment in the units of servo
// data sheets, or, while "Eingabefehler" shows, why.

#include <string>

#include "calc/hinge_model.h"

namespace kestrova {

struct ResultTips {
  std::string hinge;  // for Lab_MR
  std::string servo;  // for Lab_SR
};

// Example: defaults -> "Für Servo-Datenblätter:\n1.18 kg·cm, 16.34 oz·in" and
//                      "Für Servo-Datenblätter:\n0.55 kg·cm, 7.66 oz·in"
ResultTips ResultToolTips(const HingeResult& values);

// The tooltips of the stored result texts, which are the results of the
// stored inputs: those of a calculation on a model of its own, so that the
// window's model keeps its start state.
ResultTips StoredResultToolTips();

}  // namespace kestrova
