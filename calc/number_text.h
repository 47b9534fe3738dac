// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Number texts: reading a field's text into a value and writing a result
// value as the text a result label shows. Both are independent of the locale:
// the decimal separator is always ".".

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace kestrova {

struct ReadResult {
  double value = 0;
  // 0 when the whole text was accepted; otherwise the 1-based position of the
  // first character not accepted, or the text's length + 1 when the text
  // ended too early.
  std::int32_t errorPos = 0;
};

// Reads a decimal number: leading spaces (not tabs), one optional sign,
// integer digits, an optional "." with fraction digits, an optional exponent
// ("E" or "e", optional sign, at least one digit), and nothing after it.
// Digits are accumulated in extended precision; the value is scaled by its
// decimal exponent, signed, and stored as a double.
//
// A text that is not a number is no error: the value is then what the digits
// before the offending character accumulated, integer and fraction digits run
// together as one whole number, with no scaling, no sign and no exponent.
// Decimal exponents of 5120 and more in magnitude read as zero, or, when
// positive and any digit is not zero, as an overflow.
//
// Throws EOverflow when the value lies beyond the double range, also as the
// partial value of a text that is not a number. Examples below.
[[nodiscard]] ReadResult ReadNumber(std::string_view text);

// Writes a value with one decimal, padded on the left with spaces to at least
// five characters. The exact binary value is rounded, a half away from zero.
// Negative values, negative zero included, carry a "-". Magnitudes of 2^120
// and more are written as a space or "-", two significant digits and a
// four-digit exponent. Never fails. Examples below.
[[nodiscard]] std::string FormatNumber(double value);

// A number as a help, a note or a tooltip writes it, in the results' own
// way: with that many decimals (0 to 6), the exact binary value rounded a
// half away from zero, no padding, and a "-" on every negative value as on
// -0; with Zeros::AsNeeded without the zeros its decimals end in. A
// magnitude from 10^15 on, far beyond anything a model has, and one that
// would round to zero but is not, are written in the results' exponent
// form: two significant digits and a four-digit exponent. Never fails.
// Examples below.
enum class Zeros { Kept, AsNeeded };
[[nodiscard]] std::string NumberInText(double value, int decimals, Zeros zeros = Zeros::Kept);

// Examples, which the tests check.

struct ReadNumberExample {
  std::string_view text;
  double value;
  std::int32_t errorPos;
};
// clang-format off
inline constexpr ReadNumberExample kReadNumberExamples[] = {
    {"",    0,    1},   {"0,5",   0,   2},  // a decimal comma ends the number
    {" 39", 39,   0},   {"12,5",  12,  3},
    {"39 ", 39,   3},   {"7.5 ",  75,  4},  // a trailing space: every digit, unscaled
    {".5",  0.5,  0},   {"-3a",   3,   3},  // no sign on failure
    {"5.",  5,    0},   {"1.25x", 125, 5},
    {"E5",  0,    0},   {"2e",    2,   3},  // an incomplete exponent: the digits alone
    {"-.",  -0.0, 0},   {"+",     0,   2},
};
// clang-format on

struct FormatNumberExample {
  double value;
  std::string_view text;
};
inline constexpr FormatNumberExample kFormatNumberExamples[] = {
    {11.5418, " 11.5"},
    {0.25, "  0.3"},  // an exact tie, away from zero
    {-0.04, " -0.0"},
    {9.96, " 10.0"},
    {0.15, "  0.1"},  // the double lies just below 0.15
    {1234.56, "1234.6"},
    {std::numeric_limits<double>::quiet_NaN(), "  Nan"},
    {std::numeric_limits<double>::infinity(), " +Inf"},
    {7.588e37, " 7.6E+0037"},
};

struct NumberInTextExample {
  double value;
  int decimals;
  Zeros zeros;
  std::string_view text;
};
// clang-format off
inline constexpr NumberInTextExample kNumberInTextExamples[] = {
    {7.5,     1, Zeros::AsNeeded, "7.5"},        {16,     1, Zeros::AsNeeded, "16"},
    {16,      1, Zeros::Kept,     "16.0"},       {-30,    0, Zeros::Kept,     "-30"},
    {1.1769,  2, Zeros::Kept,     "1.18"},       {0.125,  2, Zeros::Kept,     "0.13"},  // a tie, away from zero
    {0.0042,  2, Zeros::Kept,     "4.2E-0003"},  {0,      2, Zeros::Kept,     "0.00"},
    {3.63e36, 2, Zeros::Kept,     "3.6E+0036"},  {1e15,   0, Zeros::Kept,     "1.0E+0015"},
};
// clang-format on

}  // namespace kestrova
