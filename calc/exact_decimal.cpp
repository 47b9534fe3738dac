// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/exact_decimal.h"

#include <array>
#include <cmath>
#include <cstddef>

namespace kestrova {
namespace {

constexpr std::uint64_t kBase = 1'000'000'000;  // nine decimal digits a limb

// The longest expansion asked for: a 64-bit mantissa times 5^1074 (the
// smallest power of two a double holds, 2^-1074 = 5^1074 / 10^1074), below
// 2^64 * 10^751.3 < 10^770; the largest double, below 2^1024, has 309.
constexpr std::size_t kMaxDigits = 770;

// A whole number in base 10^9, least significant limb first, with room for
// kMaxDigits.
class BigDecimal {
 public:
  explicit BigDecimal(std::uint64_t n) {
    for (; n != 0; n /= kBase) limbs_[used_++] = static_cast<std::uint32_t>(n % kBase);
  }

  // Multiplies by factor, which must not exceed 2^32.
  void MultiplyBy(std::uint64_t factor) {
    std::uint64_t carry = 0;
    for (std::size_t j = 0; j < used_; ++j) {
      const std::uint64_t x = limbs_[j] * factor + carry;
      limbs_[j] = static_cast<std::uint32_t>(x % kBase);
      carry = x / kBase;
    }
    for (; carry != 0; carry /= kBase) limbs_[used_++] = static_cast<std::uint32_t>(carry % kBase);
  }

  // Multiplies by base^count, in steps that keep every product within 64 bits.
  void MultiplyByPower(std::uint64_t base, int count, int perStep) {
    std::uint64_t step = 1;
    for (int k = 0; k < perStep; ++k) step *= base;
    for (; count >= perStep; count -= perStep) MultiplyBy(step);
    std::uint64_t rest = 1;
    for (; count > 0; --count) rest *= base;
    MultiplyBy(rest);
  }

  std::string Digits() const {
    if (used_ == 0) return "0";
    std::string out;
    for (std::size_t j = used_; j > 0; --j) {  // every limb as nine digits, most significant first
      const std::string::size_type at = out.size();
      out.append(9, '0');
      std::uint32_t x = limbs_[j - 1];
      for (std::size_t k = 9; k > 0; --k, x /= 10) out[at + k - 1] = static_cast<char>('0' + x % 10);
    }
    return out.substr(out.find_first_not_of('0'));
  }

 private:
  std::array<std::uint32_t, (kMaxDigits + 8) / 9> limbs_{};
  std::size_t used_ = 0;
};

}  // namespace

BinaryParts SplitDouble(double magnitude) {
  int binaryExponent = 0;
  const double fraction = std::frexp(magnitude, &binaryExponent);  // [0.5, 1)
  return {static_cast<std::uint64_t>(std::ldexp(fraction, 53)), binaryExponent - 53};
}

ExactDecimal ExactDecimalOf(std::uint64_t mantissa, int exponent) {
  BigDecimal n(mantissa);
  if (exponent >= 0) {
    n.MultiplyByPower(2, exponent, 32);  // 2^32 is the largest factor MultiplyBy takes
    return {n.Digits(), 0};
  }
  // mantissa / 2^k = mantissa * 5^k / 10^k
  n.MultiplyByPower(5, -exponent, 13);  // 5^13 < 2^32
  return {n.Digits(), -exponent};
}

ExactDecimal ExactDecimalOf(double value) {
  const double magnitude = std::fabs(value);
  if (magnitude == 0) return {"0", 0};
  auto [mantissa, exponent] = SplitDouble(magnitude);
  for (; mantissa % 2 == 0; mantissa /= 2) ++exponent;  // 0.25 is 1 * 2^-2, not 2^52 * 2^-54
  return ExactDecimalOf(mantissa, exponent);
}

}  // namespace kestrova
