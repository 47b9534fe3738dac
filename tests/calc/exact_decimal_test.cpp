// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/exact_decimal.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace kestrova {
namespace {

TEST(ExactDecimal, GivesEveryDigitOfTheBinaryValue) {
  struct Row {
    double value;
    const char* digits;
    int fractionDigits;
  };
  const Row rows[] = {
      {0.0, "0", 0},
      {-0.0, "0", 0},
      {3.0, "3", 0},
      {0.25, "25", 2},
      {-0.25, "25", 2},  // the magnitude
      {40.0, "40", 0},
      {0x1p64, "18446744073709551616", 0},
      {0.1, "1000000000000000055511151231257827021181583404541015625", 55},
      {1e23, "99999999999999991611392", 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.digits);
    const ExactDecimal exact = ExactDecimalOf(row.value);
    EXPECT_EQ(exact.digits, row.digits);
    EXPECT_EQ(exact.fractionDigits, row.fractionDigits);
  }
}

TEST(ExactDecimal, ReachesBothEndsOfTheDoubleRange) {
  const ExactDecimal max = ExactDecimalOf(std::numeric_limits<double>::max());
  EXPECT_EQ(max.digits.size(), 309u);
  EXPECT_EQ(max.digits.substr(0, 17), "17976931348623157");
  EXPECT_EQ(max.fractionDigits, 0);
  // The smallest denormal, 2^-1074 = 4.94...e-324: 751 significant digits.
  const ExactDecimal tiny = ExactDecimalOf(std::numeric_limits<double>::denorm_min());
  EXPECT_EQ(tiny.fractionDigits, 1074);
  EXPECT_EQ(tiny.digits.size(), 751u);
  EXPECT_EQ(tiny.digits.substr(0, 10), "4940656458");
  EXPECT_EQ(tiny.digits.back(), '5');
  // The longest expansion the parts of a double can ask for: a full 64-bit
  // mantissa at the smallest exponent, 770 digits.
  const ExactDecimal longest = ExactDecimalOf(std::numeric_limits<std::uint64_t>::max(), -1074);
  EXPECT_EQ(longest.digits.size(), 770u);
  EXPECT_EQ(longest.fractionDigits, 1074);
}

TEST(ExactDecimal, GivesEveryDigitOfAMantissaTimesAPowerOfTwo) {
  for (const ExactDecimalExample& example : kExactDecimalExamples) {
    SCOPED_TRACE(std::string(example.digits));
    const ExactDecimal exact = ExactDecimalOf(example.mantissa, example.exponent);
    EXPECT_EQ(exact.digits, example.digits);
    EXPECT_EQ(exact.fractionDigits, example.fractionDigits);
  }
}

}  // namespace
}  // namespace kestrova
