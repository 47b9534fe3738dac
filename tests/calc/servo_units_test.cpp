// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/servo_units.h"

#include <gtest/gtest.h>

namespace kestrova {
namespace {

TEST(ServoUnits, ConvertsNcmToDataSheetUnits) {
  EXPECT_DOUBLE_EQ(InServoUnits(9.80665).kgcm, 1.0);
  EXPECT_DOUBLE_EQ(InServoUnits(0.706155).ozin, 1.0);
  const ServoTorque defaults = InServoUnits(11.5418);
  EXPECT_NEAR(defaults.kgcm, 1.1769, 5e-5);
  EXPECT_NEAR(defaults.ozin, 16.3446, 5e-5);
  EXPECT_LT(InServoUnits(-5.7061).kgcm, 0);
}

TEST(ServoUnits, GiveTheWeightThatLoadsTheHingeAsMuchOnTheBench) {
  // 11.5418 Ncm over a 4 cm chord: 2.885 N, as 294.2 g at 9.80665 N per kg.
  EXPECT_NEAR(BenchWeightGrams(11.5418, 40), 294.23, 5e-3);
  EXPECT_DOUBLE_EQ(BenchWeightGrams(9.80665, 10), 1000);
  EXPECT_LT(BenchWeightGrams(-5.7061, 40), 0);  // on the other side
}

}  // namespace
}  // namespace kestrova
