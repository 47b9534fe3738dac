// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Which Ca to type: the rule of thumb for the lift coefficient of a tail
// surface with its control surface deflected, which the control surface
// makes itself even at no angle of attack. Ca ~ eta / k, eta the deflection
// in degrees and k by the chord ratio E, from the comparison with XFOIL in
// docs/accuracy.md, whose table is this one; at most 1.3 either way, where
// the flow would leave the surface.

#include <optional>

namespace kestrova {

struct LiftRulePoint {
  double chordRatio;  // E, control-surface chord over total chord
  double k;           // degrees of deflection per unit of Ca
};
inline constexpr LiftRulePoint kLiftRule[] = {{0.15, 25}, {0.25, 15}, {0.35, 11}, {0.45, 10}};
inline constexpr double kLiftRuleMostCa = 1.3;

// The rule's Ca for a chord ratio and a deflection in degrees, k taken
// linearly between the table's points; nothing for a chord ratio outside
// them, where the rule was not made, or for anything not finite.
//
// Examples: 0.2353, 12 -> 0.729 (k 16.47); 0.25, 20 -> 1.3; 0.45, -10 -> -1;
//           0.5, 12 -> nothing.
[[nodiscard]] std::optional<double> LiftRuleCa(double chordRatio, double etaDegrees);

}  // namespace kestrova
