// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/number_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

#include "fault_of.h"

namespace kestrova {
namespace {

// Exact comparison that tells -0 from 0.
void ExpectSameDouble(double actual, double expected) {
  EXPECT_EQ(actual, expected);
  EXPECT_EQ(std::signbit(actual), std::signbit(expected)) << "sign of zero";
}

// ---------------------------------------------------------------------------
// ReadNumber
// ---------------------------------------------------------------------------

struct ReadRow {
  std::string text;
  double value;
  std::int32_t errorPos;
};

TEST(ReadNumber, ReadsValidTextsAndLeavesPartialValuesOfInvalidOnes) {
  const ReadRow rows[] = {
      // Whole texts accepted.
      {"39", 39, 0},
      {"   -12", -12, 0},
      {"0.5", 0.5, 0},
      {".", 0, 0},
      {"-0", -0.0, 0},
      {"+7", 7, 0},
      {"1e3", 1000, 0},
      {"1E-2", 0.01, 0},
      {"+.5e+1", 5, 0},
      {"-e5", -0.0, 0},
      {"0012.50", 12.5, 0},
      // The text ends too early: length + 1.
      {"-", 0, 2},
      {"   ", 0, 4},
      {"1.5e", 15, 5},
      {"1e+", 1, 4},
      {"e", 0, 2},
      // The first character not accepted; digits run together unscaled and
      // unsigned, no exponent applied.
      {"\t5", 0, 1},
      {"--1", 0, 2},
      {"1.2.3", 12, 4},
      {"1e5x", 1, 4},
      {"1e-x", 1, 4},
      {"-2.5e 3", 25, 6},
      {"5\xC3\xA4", 5, 2},  // "5ä"
      {std::string("4\0"
                   "2",
                   3),
       4, 2},
  };
  for (const ReadRow& row : rows) {
    SCOPED_TRACE("text \"" + row.text + "\"");
    const ReadResult r = ReadNumber(row.text);
    ExpectSameDouble(r.value, row.value);
    EXPECT_EQ(r.errorPos, row.errorPos);
  }
  for (const ReadNumberExample& example : kReadNumberExamples) {
    SCOPED_TRACE("example \"" + std::string(example.text) + "\"");
    const ReadResult r = ReadNumber(example.text);
    ExpectSameDouble(r.value, example.value);
    EXPECT_EQ(r.errorPos, example.errorPos);
  }
}

TEST(ReadNumber, AccumulatesInExtendedPrecisionBeforeStoringAsDouble) {
  // 2^63 + 2049 needs 64 bits: the extended accumulator holds it exactly and
  // the one rounding to double gives the nearest double, 2^63 + 2048.
  // Rounding at every digit in double precision lands elsewhere.
  ExpectSameDouble(ReadNumber("9223372036854777857").value, 0x1p63 + 0x1p11);
  // A scale by a power of ten is one extended division, then the store.
  ExpectSameDouble(ReadNumber("0.1").value, 0.1);
  ExpectSameDouble(ReadNumber("123456.789e-3").value, 123.456789);
}

TEST(ReadNumber, ValuesBeyondTheDoubleRangeOverflow) {
  const std::string overflowing[] = {
      "1e309",
      "1.8e308",
      "1.7976931348623159e308",  // one more in its 17th digit than the largest double
      "-1e400",
      std::string(400, '9') + "x",  // the partial value overflows too
      std::string(5000, '9'),       // beyond even the extended range
      "1e5119",
      "1e5120",
      "3e" + std::string(1000, '9'),
  };
  for (const std::string& text : overflowing) {
    SCOPED_TRACE(text.substr(0, 20));
    EXPECT_EQ(FaultOf([&] { return ReadNumber(text); }), MathFault::Overflow);
  }
  // The overflow is the stored double's: a text beyond the largest double
  // but below the midpoint to the next power of two, 1.797693134862315807937e308,
  // rounds down to it; from that midpoint on it rounds to infinity.
  const double largest = std::numeric_limits<double>::max();
  const ReadRow rounding[] = {
      {"1.7976931348623157e308", largest, 0},
      {"1.7976931348623158e308", largest, 0},  // the largest double written out
      {"-1.7976931348623158e308", -largest, 0},
  };
  for (const ReadRow& row : rounding) {
    SCOPED_TRACE(row.text);
    ReadResult r;
    ASSERT_EQ(FaultOf([&] { r = ReadNumber(row.text); }), kNoFault);
    ExpectSameDouble(r.value, row.value);
    EXPECT_EQ(r.errorPos, row.errorPos);
  }
}

TEST(ReadNumber, TinyAndHugeExponentsNeedNoArithmetic) {
  const ReadRow rows[] = {
      {"1e-400", 0, 0},
      {"4.9406564584124654e-324", 0x1p-1074, 0},
      {"0e99999", 0, 0},
      {"-0e5120", -0.0, 0},
      {"1e-5120", 0, 0},
      {"-7e-" + std::string(1000, '9'), -0.0, 0},
      {"0." + std::string(6000, '0') + "1e6000", 0.1, 0},  // the counts offset each other
      {std::string(6000, '0') + "5", 5, 0},
  };
  for (const ReadRow& row : rows) {
    SCOPED_TRACE(row.text.substr(0, 20));
    const ReadResult r = ReadNumber(row.text);
    ExpectSameDouble(r.value, row.value);
    EXPECT_EQ(r.errorPos, row.errorPos);
  }
  // An exponent far below the double range, offset by many digits: the
  // value is in range, and is scaled, not taken for zero. (Its last digit
  // depends on the width of the extended arithmetic.)
  const std::string ones(100, '1');
  EXPECT_DOUBLE_EQ(ReadNumber(ones + "e-400").value, 1.1111111111111111e-301);
}

// ---------------------------------------------------------------------------
// FormatNumber
// ---------------------------------------------------------------------------

struct FormatRow {
  double value;
  const char* text;
};

TEST(FormatNumber, WritesOneDecimalPaddedToFive) {
  const FormatRow rows[] = {
      {5.4102, "  5.4"},
      {0.0, "  0.0"},
      {-0.0, " -0.0"},
      {-5.7061, " -5.7"},
      {99.95, "100.0"},  // the double lies above 99.95
      {75883273.74, "75883273.7"},
      {1e-300, "  0.0"},
      {-0x1p-1074, " -0.0"},
      {-std::numeric_limits<double>::infinity(), " -Inf"},
  };
  for (const FormatRow& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(FormatNumber(row.value), row.text);
  }
  for (const FormatNumberExample& example : kFormatNumberExamples) {
    SCOPED_TRACE(std::string(example.text));
    EXPECT_EQ(FormatNumber(example.value), example.text);
  }
}

TEST(FormatNumber, RoundsTheExactBinaryValueAHalfAwayFromZero) {
  const FormatRow rows[] = {
      {0.75, "  0.8"},
      {-0.25, " -0.3"},
      {2.45, "  2.5"},  // 2.45 lies above
      {0.35, "  0.3"},
      {-0.15, " -0.1"},  // below the tie
      {0.05, "  0.1"},
      {0.049999999999999996, "  0.0"},  // around 0.05
      {0.95, "  0.9"},
      {0.9500000000000001, "  1.0"},
      {1e15 + 0.25, "1000000000000000.3"},  // ties far up still round away
  };
  for (const FormatRow& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(FormatNumber(row.value), row.text);
  }
}

TEST(FormatNumber, WritesLargeValuesWithTheirExactDigits) {
  const FormatRow rows[] = {
      {0x1p53, "9007199254740992.0"},
      {0x1p64, "18446744073709551616.0"},
      {-0x1p100, "-1267650600228229401496703205376.0"},
      {0x1p120 - 0x1p67, "1329227995784915725329854470603931648.0"},  // largest below 2^120
      {0x1p120, " 1.3E+0036"},
      {-7.588e37, "-7.6E+0037"},
      {9.96e40, " 1.0E+0041"},
      {1.25e40, " 1.3E+0040"},  // a 5 in the third digit rounds up
      {1.249e40, " 1.2E+0040"},
      {std::numeric_limits<double>::max(), " 1.8E+0308"},
  };
  for (const FormatRow& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(FormatNumber(row.value), row.text);
  }
}

// The exact decimal expansion of |value| with 80 decimals, from the standard
// library: std::to_chars where it has the floating-point forms, else C's
// printf, which prints exact digits as well (the tests run in the "C" locale).
std::string ExactExpansion(double value) {
  char buf[512];
#if defined(__cpp_lib_to_chars)
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::fixed, 80);
  return std::string(buf, end);
#else
  const int length = std::snprintf(buf, sizeof buf, "%.80f", std::fabs(value));
  return std::string(buf, static_cast<std::size_t>(length));
#endif
}

// The exact decimal expansion rounded at the first decimal, a half away from
// zero.
std::string ReferenceFixed(double value) {
  const std::string digits = ExactExpansion(value);
  const auto dot = digits.find('.');
  std::string kept = digits.substr(0, dot) + digits.substr(dot + 1, 1);
  if (digits[dot + 2] >= '5') {
    int k = static_cast<int>(kept.size()) - 1;
    for (; k >= 0 && kept[k] == '9'; --k) kept[k] = '0';
    if (k < 0)
      kept.insert(kept.begin(), '1');
    else
      ++kept[k];
  }
  std::string out = std::signbit(value) ? "-" : "";
  out.append(kept, 0, kept.size() - 1).append(1, '.').append(1, kept.back());
  if (out.size() < 5) out.insert(0, 5 - out.size(), ' ');
  return out;
}

TEST(FormatNumber, AgreesWithTheExactDecimalExpansion) {
  std::mt19937_64 rng(20261215);
  std::uniform_real_distribution<double> wide(-1e7, 1e7);
  std::uniform_int_distribution<std::int64_t> quarters(-4'000'000, 4'000'000);
  for (int i = 0; i < 20000; ++i) {
    const double values[] = {wide(rng), static_cast<double>(quarters(rng)) / 4,
                             static_cast<double>(quarters(rng)) / 20};
    for (double v : values) ASSERT_EQ(FormatNumber(v), ReferenceFixed(v)) << v;
  }
}

// The exact decimal expansion rounded at that many decimals, a half away
// from zero, and with its sign.
std::string ReferenceInText(double value, int decimals) {
  const std::string digits = ExactExpansion(value);
  const auto dot = digits.find('.');
  const auto places = static_cast<std::size_t>(decimals);
  std::string kept = digits.substr(0, dot) + digits.substr(dot + 1, places);
  if (digits[dot + 1 + places] >= '5') {
    std::size_t k = kept.size();
    for (; k > 0 && kept[k - 1] == '9'; --k) kept[k - 1] = '0';
    if (k == 0) {
      kept.insert(kept.begin(), '1');
    } else {
      ++kept[k - 1];
    }
  }
  std::string out = std::signbit(value) ? "-" : "";
  out += kept.substr(0, kept.size() - places);
  if (decimals > 0) (out += '.') += kept.substr(kept.size() - places);
  return out;
}

TEST(NumberInText, AgreesWithTheExactDecimalExpansion) {
  std::mt19937_64 rng(20270103);
  std::uniform_real_distribution<double> wide(-1e7, 1e7);
  std::uniform_int_distribution<std::int64_t> ties(-4'000'000, 4'000'000);
  for (int i = 0; i < 20000; ++i) {
    const double values[] = {wide(rng), static_cast<double>(ties(rng)) / 8, static_cast<double>(ties(rng)) / 2000};
    for (const double v : values) {
      for (int decimals = 0; decimals <= 3; ++decimals) {
        const std::string text = NumberInText(v, decimals);
        if (text.find('E') != std::string::npos) continue;  // rounds to zero: the exponent form's
        ASSERT_EQ(text, ReferenceInText(v, decimals)) << v << ", " << decimals;
      }
    }
  }
}

// A number in a text: the decimals it is given, the results' exponent form
// from 10^15 on and where it would round to zero.
TEST(NumberInText, WritesTheDecimalsItIsGivenOrTheResultsExponentForm) {
  struct Row {
    double value;
    int decimals;
    const char* text;
  };
  const Row rows[] = {
      {16.3446, 2, "16.34"},
      {-0.0, 2, "-0.00"},
      {-0.125, 2, "-0.13"},  // symmetric about zero
      {0.145, 2, "0.14"},    // the double lies below 0.145
      {0.005, 2, "0.01"},    // just above the tie: the smallest that stays fixed
      {0.0049, 2, "4.9E-0003"},
      {9.996, 2, "10.00"},  // the carry runs through
      {1234567, 2, "1234567.00"},
      {999999999999999.9, 0, "1000000000000000"},  // below 10^15 before rounding
      {1e15, 1, "1.0E+0015"},
      {9.96e15, 1, "1.0E+0016"},   // rounds up into the next power of ten
      {7.588e37, 1, "7.6E+0037"},  // as the results write it
      {1.5e-10, 2, "1.5E-0010"},
      {140.4, 0, "140"},
      {0.727, 2, "0.73"},
      {std::numeric_limits<double>::max(), 2, "1.8E+0308"},
      {std::numeric_limits<double>::denorm_min(), 2, "4.9E-0324"},
      {std::numeric_limits<double>::quiet_NaN(), 2, "Nan"},
      {-std::numeric_limits<double>::infinity(), 2, "-Inf"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(NumberInText(row.value, row.decimals), row.text);
  }
  // Without the zeros it ends in, the point too.
  EXPECT_EQ(NumberInText(12.50, 2, Zeros::AsNeeded), "12.5");
  EXPECT_EQ(NumberInText(12, 2, Zeros::AsNeeded), "12");
  EXPECT_EQ(NumberInText(1e20, 2, Zeros::AsNeeded), "1.0E+0020");
  for (const NumberInTextExample& example : kNumberInTextExamples) {
    SCOPED_TRACE(std::string(example.text));
    EXPECT_EQ(NumberInText(example.value, example.decimals, example.zeros), example.text);
  }
}

// ---------------------------------------------------------------------------
// Locale
// ---------------------------------------------------------------------------

TEST(NumberText, IgnoresACommaLocale) {
  const std::string previous = std::setlocale(LC_ALL, nullptr);
  const char* german = nullptr;
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"}) {
    if (std::setlocale(LC_ALL, name) != nullptr) {
      german = name;
      break;
    }
  }
  if (german == nullptr) GTEST_SKIP() << "no German locale installed";
  const std::string formatted = FormatNumber(-1234.56);
  const double read = ReadNumber("12.5").value;
  const double comma = ReadNumber("12,5").value;
  std::setlocale(LC_ALL, previous.c_str());
  EXPECT_EQ(formatted, "-1234.6");
  EXPECT_EQ(read, 12.5);
  EXPECT_EQ(comma, 12);
}

}  // namespace
}  // namespace kestrova
