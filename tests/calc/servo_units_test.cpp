// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/servo_units.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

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

TEST(ServoUnits, WritesTwoDecimalsOrThreeSignificantDigits) {
  struct Row {
    double value;
    const char* text;
  };
  const Row rows[] = {
      // Two decimals, the exact value rounded a half away from zero.
      {16.3446, "16.34"},
      {-0.0, "-0.00"},
      {-0.125, "-0.13"},  // symmetric about zero
      {0.145, "0.14"},    // the double lies below 0.145
      {0.01, "0.01"},     // a hundredth is still fixed
      {0.995, "0.99"},    // below the tie as well
      {9.996, "10.00"},   // the carry runs through
      {999999.994, "999999.99"},
      {999999.996, "1000000.00"},
      // Scientific from a million up and below a hundredth.
      {1e6, "1.00e+06"},
      {-1234567.0, "-1.23e+06"},
      {0.0099999, "1.00e-02"},  // rounds up into the next power of ten
      {9.995e6, "1.00e+07"},    // 9.995e6 is exact: a tie, away from zero
      {9.99e9, "9.99e+09"},     // two exponent digits at least, and no more
      {1e10, "1.00e+10"},
      {1.5e-10, "1.50e-10"},
      {1.235e300, "1.24e+300"},
      {1e300, "1.00e+300"},
      {std::numeric_limits<double>::max(), "1.80e+308"},
      {std::numeric_limits<double>::denorm_min(), "4.94e-324"},
      {std::numeric_limits<double>::quiet_NaN(), "Nan"},
      {std::numeric_limits<double>::infinity(), "+Inf"},
      {-std::numeric_limits<double>::infinity(), "-Inf"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(FormatTorque(row.value), row.text);
    EXPECT_LE(FormatTorque(row.value).size(), 10u);
  }
  for (const FormatTorqueExample& example : kFormatTorqueExamples) {
    SCOPED_TRACE(std::string(example.text));
    EXPECT_EQ(FormatTorque(example.value), example.text);
  }
}

}  // namespace
}  // namespace kestrova
