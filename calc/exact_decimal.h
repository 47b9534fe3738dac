// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The exact decimal expansion of a double. Every finite double is a whole
// number times a power of two, 2^-k = 5^k / 10^k, so its expansion ends:
// 0.1 is 0.1000000000000000055511151231257827021181583404541015625.

#include <cstdint>
#include <string>
#include <string_view>

namespace kestrova {

// A positive finite double as mantissa * 2^exponent, exactly, with the
// mantissa's top bit at 2^52 (denormals included): 0.25 -> (2^52, -54).
struct BinaryParts {
  std::uint64_t mantissa;
  int exponent;
};
[[nodiscard]] BinaryParts SplitDouble(double magnitude);

struct ExactDecimal {
  std::string digits;  // at least one digit; no leading zeros but a lone "0"
  int fractionDigits;  // how many of the digits stand after the decimal point
};

// The exact decimal digits of mantissa * 2^exponent, for an exponent from
// -1074 to 971, the range a double's parts span; examples below.
[[nodiscard]] ExactDecimal ExactDecimalOf(std::uint64_t mantissa, int exponent);

// The same for a finite double's magnitude (its sign is ignored), with no
// zeros at the end of its fraction: 0.25 -> "25", 2.
[[nodiscard]] ExactDecimal ExactDecimalOf(double value);

// Examples of the digits of mantissa * 2^exponent, which the tests check.
struct ExactDecimalExample {
  std::uint64_t mantissa;
  int exponent;
  std::string_view digits;
  int fractionDigits;
};
inline constexpr ExactDecimalExample kExactDecimalExamples[] = {
    {3, 0, "3", 0}, {1, -2, "25", 2}, {0, 5, "0", 0}, {5, 3, "40", 0}, {1, 64, "18446744073709551616", 0},
};

}  // namespace kestrova
