// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a result's tip says, and what a phone, which shows no tooltip, shows
// under it: the moment in the units of servo data sheets; the hinge moment
// as a weight to check on the bench; the servo moment with the reserve for
// choosing a servo, where that holds, and how far the servo turns; or,
// while "Eingabefehler" shows, why. What the window shows as it opens is
// what it always showed: the lines added since stand in the tip alone.

#include <string>

#include "calc/hinge_model.h"
#include "calc/linkage.h"
#include "calc/recalc_run.h"
#include "form/rows/rows.h"

namespace kestrova {

// The factor on the servo moment for choosing a servo: the most that the
// model's hinge moment, given as Ca the lift coefficient with the surface
// deflected, had to be multiplied by to cover every case of its comparison
// with XFOIL and the wind tunnel from kModelReserveFrom degrees of
// deflection on, rounded up to a tenth. docs/accuracy.md names the case that
// sets it. It covers the model's error alone, nothing of gusts, friction,
// slop in the linkage or the servo's tolerance, and it was checked for
// deflections up to kModelReserveTo and chord ratios E in
// kModelReserveChordRatios.
inline constexpr double kModelReserve = 1.7;
inline constexpr double kModelReserveFrom = 10;  // degrees
inline constexpr double kModelReserveTo = 25;    // degrees
inline constexpr double kModelReserveChordRatios[] = {0.15, 0.45};

struct ResultWords {
  std::string tip;      // its tooltip, with the heading "Für Servo-Datenblätter:"
  std::string inSight;  // the lines a phone shows under it
};

// For HingeResult or ServoResult, from the run's values, the texts as read
// and the servo's rotation.
// Example: defaults -> hinge "Für Servo-Datenblätter:\n1.18 kg·cm, 16.34 oz·in\nPrüfgewicht: 294 g an
//                      der Endleiste des Ruders; das Servo muss es damit im Ausschlag halten"
//                      and in sight "1.18 kg·cm, 16.34 oz·in"
[[nodiscard]] ResultWords ResultHelp(RowRole result, const HingeResult& values, const InputReadings& readings,
                                     const ServoTurn& turn);

}  // namespace kestrova
