// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a result's tip says: the moment in the units of servo data sheets,
// the servo moment also with the reserve for choosing a servo and how far
// the servo turns; or, while "Eingabefehler" shows, why.

#include <string>
#include <string_view>

#include "calc/hinge_model.h"
#include "calc/linkage.h"
#include "form/rows/rows.h"

namespace kestrova {

// The factor on the servo moment for choosing a servo: the most that the
// model's hinge moment, given as Ca the lift coefficient with the surface
// deflected, had to be multiplied by to cover every case of its comparison
// with XFOIL and the wind tunnel from kModelReserveFrom degrees of
// deflection on, rounded up to a tenth. docs/accuracy.md names the case that
// sets it. It covers the model's error alone, nothing of gusts, friction,
// slop in the linkage or the servo's tolerance.
inline constexpr double kModelReserve = 1.7;
inline constexpr double kModelReserveFrom = 10;  // degrees

// The lines of a result's tip under its heading (HingeResult or
// ServoResult), which a phone shows under the result, a touch screen never
// showing a tooltip: the moment in kg·cm and oz·in, and for the servo moment
// the reserve and the servo's rotation; or why there are none.
// Example: defaults -> "1.18 kg·cm, 16.34 oz·in" and
//                      "0.55 kg·cm, 7.66 oz·in\nServowahl mit Modellreserve ×1.7:\n"
//                      "9.2 Ncm (0.94 kg·cm)\nServo dreht dafür 26°"
[[nodiscard]] std::string ResultLines(RowRole result, const HingeResult& values, const ServoTurn& turn);

// The tip: "Für Servo-Datenblätter:" over those lines, each on a line of its
// own so that no line grows long; or the lines alone where they say why
// there is no moment.
[[nodiscard]] std::string ResultTip(const HingeResult& values, std::string_view lines);

}  // namespace kestrova
