// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/lift_rule.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace kestrova {
namespace {

TEST(LiftRule, GivesEtaOverKWithKBetweenTheTablesChordRatios) {
  struct Row {
    double chordRatio, eta;
    double ca;  // NAN for none
  };
  const Row rows[] = {
      {40.0 / 170, 12, 12 / (25 - (40.0 / 170 - 0.15) * 100)},  // the start values: k 16.47
      {0.15, 10, 0.4},                                          // the table's ends belong to it
      {0.45, 10, 1.0},
      {0.149, 10, NAN},  // and nothing beyond them
      {0.451, 10, NAN},
      {0.25, 20, 1.3},    // never beyond 1.3
      {0.25, -30, -1.3},  // either way
      {0.30, 13, 1.0},    // k 13 between 15 and 11
      {0.25, 0, 0},
      {NAN, 10, NAN},
      {0.25, std::numeric_limits<double>::infinity(), NAN},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.chordRatio << ", " << row.eta);
    const std::optional<double> ca = LiftRuleCa(row.chordRatio, row.eta);
    if (std::isnan(row.ca)) {
      EXPECT_FALSE(ca.has_value());
      continue;
    }
    ASSERT_TRUE(ca.has_value());
    EXPECT_NEAR(*ca, row.ca, 1e-12);
  }
}

}  // namespace
}  // namespace kestrova
