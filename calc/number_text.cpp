// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/number_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>

#include "calc/checked_math.h"
#include "calc/exact_decimal.h"

namespace kestrova {
namespace {

using checked::Ext;

// ---------------------------------------------------------------------------
// Reading
// ---------------------------------------------------------------------------

// Decimal exponents from here on need no arithmetic: the value is far beyond
// every floating-point range, or far below it.
constexpr std::int64_t kExponentLimit = 5120;
// Exponent digits beyond this are saturated so that no count can overflow.
constexpr std::int64_t kExponentCap = std::int64_t{1} << 40;

// Powers of ten as the number reader of the Windows run time that the
// results were first computed with kept them: a scale by 10^k uses at
// most three factors, 10^(k mod 32), 10^(32 * (k / 32 mod 16)) and
// 10^(512 * (k / 512)), so that it costs at most three roundings.
constexpr std::array<Ext, 32> kPow10Units = {1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,
                                             1e8L,  1e9L,  1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L,
                                             1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L, 1e22L, 1e23L,
                                             1e24L, 1e25L, 1e26L, 1e27L, 1e28L, 1e29L, 1e30L, 1e31L};
constexpr std::array<Ext, 16> kPow10Thirtytwos = {1e0L,   1e32L,  1e64L,  1e96L,  1e128L, 1e160L,
                                                  1e192L, 1e224L, 1e256L, 1e288L, 1e320L, 1e352L,
                                                  1e384L, 1e416L, 1e448L, 1e480L};
constexpr std::array<Ext, 10> kPow10FiveTwelves = {1e0L,    1e512L,  1e1024L, 1e1536L, 1e2048L,
                                                   1e2560L, 1e3072L, 1e3584L, 1e4096L, 1e4608L};

// value * 10^k for |k| < kExponentLimit; a negative k divides.
Ext ScaleByPow10(Ext value, std::int64_t k) {
  const bool down = k < 0;
  auto m = static_cast<std::uint32_t>(down ? -k : k);
  auto apply = [&](Ext factor) { value = down ? value / factor : value * factor; };
  apply(kPow10Units[m & 31]);
  m >>= 5;
  if (m == 0) return value;
  if ((m & 15) != 0) apply(kPow10Thirtytwos[m & 15]);
  m >>= 4;
  if (m != 0) apply(kPow10FiveTwelves[m]);
  return value;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::int32_t Position(std::size_t oneBased) {
  constexpr auto kMax = static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max());
  return static_cast<std::int32_t>(std::min(oneBased, kMax));
}

// An extended value that has left every range (an endless run of digits)
// overflows as surely as one that only leaves the double range.
double StoreValue(Ext value) {
  if (std::isinf(value)) checked::RaiseOverflow();
  return checked::Store(value);
}

}  // namespace

ReadResult ReadNumber(std::string_view text) {
  const std::size_t n = text.size();
  std::size_t i = 0;
  Ext digits = 0;  // every digit read so far, as one whole number
  // Failing at index `at` (0-based; n when the text ended too early) leaves
  // the digits accumulated so far, unscaled and unsigned.
  auto fail = [&](std::size_t at) { return ReadResult{StoreValue(digits), Position(at + 1)}; };
  auto take_digits = [&] {
    std::size_t count = 0;
    for (; i < n && IsDigit(text[i]); ++i, ++count) digits = digits * 10 + (text[i] - '0');
    return count;
  };

  while (i < n && text[i] == ' ') ++i;
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (i == n) return fail(n);

  take_digits();
  std::int64_t fractionDigits = 0;
  if (i < n && text[i] == '.') {
    ++i;
    fractionDigits = static_cast<std::int64_t>(take_digits());
  }

  std::int64_t exponent = 0;
  if (i < n && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    bool exponentNegative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) exponentNegative = text[i++] == '-';
    if (i == n) return fail(n);
    if (!IsDigit(text[i])) return fail(i);
    for (; i < n && IsDigit(text[i]); ++i) {
      exponent = std::min(exponent * 10 + (text[i] - '0'), kExponentCap);
    }
    if (exponentNegative) exponent = -exponent;
  }
  if (i < n) return fail(i);

  Ext value = digits;
  const std::int64_t scale = exponent - fractionDigits;
  if (scale >= kExponentLimit) {
    if (value != 0) checked::RaiseOverflow();
  } else if (scale <= -kExponentLimit) {
    value = 0;
  } else if (scale != 0) {
    value = ScaleByPow10(value, scale);
  }
  if (negative) value = -value;
  return ReadResult{StoreValue(value), 0};
}

// ---------------------------------------------------------------------------
// Writing
// ---------------------------------------------------------------------------

namespace {

constexpr std::size_t kMinWidth = 5;

std::string PadLeft(std::string text) {
  if (text.size() < kMinWidth) text.insert(0, kMinWidth - text.size(), ' ');
  return text;
}

// Appends the decimal digits of n (at least one).
void AppendUnsigned(std::string& out, std::uint64_t n) {
  char buf[20];
  char* p = buf + sizeof buf;
  do {
    *--p = static_cast<char>('0' + n % 10);
    n /= 10;
  } while (n != 0);
  out.append(p, buf + sizeof buf);
}

// 7.588e37 -> " 7.6E+0037": two significant digits, the second rounded up
// on a 5 in the third, and a four-digit decimal exponent.
std::string ExponentForm(bool negative, double magnitude) {
  const auto [mantissa, exponent] = SplitDouble(magnitude);
  const std::string digits = ExactDecimalOf(mantissa, exponent).digits;  // >= 37 digits
  int first = digits[0] - '0';
  int second = digits[1] - '0';
  int decimalExponent = static_cast<int>(digits.size()) - 1;
  if (digits[2] >= '5' && ++second == 10) {
    second = 0;
    if (++first == 10) {
      first = 1;
      ++decimalExponent;
    }
  }
  std::string out;
  out += negative ? '-' : ' ';
  out += static_cast<char>('0' + first);
  out += '.';
  out += static_cast<char>('0' + second);
  out += "E+";
  const std::string::size_type at = out.size();
  out.append(4, '0');
  for (std::size_t k = 4; k-- > 0; decimalExponent /= 10)
    out[at + k] = static_cast<char>('0' + decimalExponent % 10);
  return out;
}

// 1234.56 -> "1234.6", 0.25 -> "0.3" (exact tie, away from zero),
// 0.15 -> "0.1" (the double lies just below 0.15).
std::string FixedForm(bool negative, double magnitude) {
  std::string out;
  if (negative) out += '-';
  if (magnitude == 0) return out += "0.0";
  const auto [mantissa, exponent] = SplitDouble(magnitude);
  if (exponent >= 0) {  // 2^53 and above: a whole number
    return out += ExactDecimalOf(mantissa, exponent).digits + ".0";
  }
  const int shift = -exponent;
  if (shift > 60) return out += "0.0";  // below 2^-7, far from rounding up to 0.1
  const std::uint64_t mask = (std::uint64_t{1} << shift) - 1;
  std::uint64_t whole = mantissa >> shift;
  const std::uint64_t tenths = (mantissa & mask) * 10;  // below 10 * 2^60
  std::uint64_t tenth = tenths >> shift;
  const std::uint64_t rest = tenths & mask;
  if (rest >= (std::uint64_t{1} << (shift - 1)) && ++tenth == 10) {
    tenth = 0;
    ++whole;
  }
  AppendUnsigned(out, whole);
  out += '.';
  out += static_cast<char>('0' + tenth);
  return out;
}

// Adds one to the last digit of a digit string: "129" -> "130", "99" -> "100".
void RoundUp(std::string& digits) {
  std::size_t k = digits.size();
  for (; k > 0 && digits[k - 1] == '9'; --k) digits[k - 1] = '0';
  if (k == 0) {
    digits.insert(0, 1, '1');
  } else {
    ++digits[k - 1];
  }
}

// The exact digits of a magnitude below 10^15 with that many decimals (up
// to 6), the rest rounded a half away from zero: 1.1769, 2 -> "1.18"; 0.125,
// 2 -> "0.13"; 0.0042, 2 -> "0.00". Below 2^50 a double's binary point lies
// within its 53 bits or to their left, and its fraction times 10^6 within
// 128 bits: whole numbers, exactly, with no decimal expansion written out.
std::string Fixed(double magnitude, int decimals) {
  __extension__ using Wide = unsigned __int128;
  const auto [mantissa, exponent] = SplitDouble(magnitude);
  const int shift = -exponent;  // at least 3 below 10^15
  std::uint64_t whole = 0;
  std::uint64_t kept = 0;  // the decimals, as a whole number
  if (magnitude != 0 && shift < 128) {
    whole = shift < 64 ? mantissa >> shift : 0;
    const Wide fraction = shift < 64 ? mantissa & ((std::uint64_t{1} << shift) - 1) : mantissa;
    std::uint64_t scale = 1;
    for (int k = 0; k < decimals; ++k) scale *= 10;
    const Wide scaled = fraction * scale;
    kept = static_cast<std::uint64_t>(scaled >> shift);
    const Wide rest = scaled - (static_cast<Wide>(kept) << shift);
    if (rest >= (static_cast<Wide>(1) << (shift - 1)) && ++kept == scale) {
      kept = 0;
      ++whole;
    }
  }
  std::string out;
  AppendUnsigned(out, whole);
  if (decimals == 0) return out;
  out += '.';
  out.append(static_cast<std::size_t>(decimals), '0');
  for (std::size_t k = out.size(); kept != 0; kept /= 10) out[--k] = static_cast<char>('0' + kept % 10);
  return out;
}

// The results' exponent form of a magnitude that is not zero: 3.63e36 ->
// "3.6E+0036", 0.0042 -> "4.2E-0003".
std::string Exponent(const ExactDecimal& exact) {
  const std::size_t first = exact.digits.find_first_not_of('0');
  std::string d = exact.digits.substr(first, 3);
  d.resize(3, '0');
  int power = static_cast<int>(exact.digits.size() - first) - 1 - exact.fractionDigits;
  const bool up = d.back() >= '5';
  d.pop_back();
  if (up) RoundUp(d);
  if (d.size() > 2) {  // 9.96e5 -> "1.0E+0006"
    d.pop_back();
    ++power;
  }
  std::string out = d.substr(0, 1) + '.' + d.substr(1) + 'E' + (power < 0 ? '-' : '+') + "0000";
  for (int n = std::abs(power), at = static_cast<int>(out.size()) - 1; n != 0; n /= 10, --at)
    out[static_cast<std::size_t>(at)] = static_cast<char>('0' + n % 10);
  return out;
}

}  // namespace

std::string FormatNumber(double value) {
  if (std::isnan(value)) return PadLeft("Nan");
  if (std::isinf(value)) return PadLeft(value > 0 ? "+Inf" : "-Inf");
  const bool negative = std::signbit(value);
  const double magnitude = std::fabs(value);
  constexpr double kExponentFormFrom = 0x1p120;
  if (magnitude >= kExponentFormFrom) return ExponentForm(negative, magnitude);
  return PadLeft(FixedForm(negative, magnitude));
}

std::string NumberInText(double value, int decimals, Zeros zeros) {
  if (std::isnan(value)) return "Nan";
  if (std::isinf(value)) return value > 0 ? "+Inf" : "-Inf";
  const std::string sign = std::signbit(value) ? "-" : "";
  const double magnitude = std::fabs(value);
  std::string fixed = magnitude < 1e15 ? Fixed(magnitude, decimals) : "";
  const bool zero = fixed.find_first_not_of("0.") == std::string::npos;
  if (magnitude != 0 && (fixed.empty() || zero)) return sign + Exponent(ExactDecimalOf(magnitude));
  if (zeros == Zeros::AsNeeded && decimals > 0) {
    fixed.erase(fixed.find_last_not_of('0') + 1);
    if (fixed.back() == '.') fixed.pop_back();
  }
  return sign + fixed;
}

}  // namespace kestrova
