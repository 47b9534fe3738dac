// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A moment in the units servo data sheets use, and as the weight that loads
// a control surface as much on the bench.

namespace kestrova {

struct ServoTorque {
  double kgcm;  // kilogram-force centimetres
  double ozin;  // ounce-force inches
};

// ncm / 9.80665 and ncm / 0.706155, plain IEEE divisions that never fault.
//
// Example: 11.5418 Ncm -> 1.1769 kg·cm, 16.3446 oz·in
[[nodiscard]] ServoTorque InServoUnits(double ncm);

// The mass in grams that, hung at the control surface's trailing edge, a
// chord of chordMm behind its hinge, loads the hinge with the moment ncm:
// m = M / (g * t). A plain IEEE division that never faults; negative for a
// negative moment, whose weight hangs on the other side.
//
// Example: 11.5418 Ncm, 40 mm -> 294.2 g
[[nodiscard]] double BenchWeightGrams(double ncm, double chordMm);

}  // namespace kestrova
