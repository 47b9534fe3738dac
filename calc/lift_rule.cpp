// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/lift_rule.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace kestrova {

std::optional<double> LiftRuleCa(double chordRatio, double etaDegrees) {
  if (!std::isfinite(chordRatio) || !std::isfinite(etaDegrees)) return std::nullopt;
  const auto above = std::find_if(std::begin(kLiftRule), std::end(kLiftRule),
                                  [&](const LiftRulePoint& point) { return point.chordRatio >= chordRatio; });
  if (above == std::end(kLiftRule) || (above == std::begin(kLiftRule) && chordRatio < above->chordRatio))
    return std::nullopt;
  double k = above->k;
  if (above != std::begin(kLiftRule)) {
    const LiftRulePoint& below = *std::prev(above);
    k = below.k +
        (chordRatio - below.chordRatio) / (above->chordRatio - below.chordRatio) * (above->k - below.k);
  }
  return std::clamp(etaDegrees / k, -kLiftRuleMostCa, kLiftRuleMostCa);
}

}  // namespace kestrova
