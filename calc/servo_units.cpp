// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/servo_units.h"

#include <cmath>
#include <cstddef>

#include "calc/exact_decimal.h"

namespace kestrova {
namespace {

constexpr double kNcmPerKgcm = 9.80665;   // standard gravity, N per kgf
constexpr double kNcmPerOzin = 0.706155;  // 0.278014 N per ozf times 2.54 cm per in

constexpr int kDecimals = 2;
constexpr std::size_t kSignificant = 3;
constexpr double kScientificFrom = 1e6;
constexpr double kScientificBelow = 0.01;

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

// 1.1769 -> "1.18", 0.125 -> "0.13" (exact tie, away from zero).
std::string Fixed(ExactDecimal exact) {
  std::string& d = exact.digits;
  int& fraction = exact.fractionDigits;
  if (fraction <= kDecimals) {  // one digit past the kept ones decides the rounding
    d.append(static_cast<std::size_t>(kDecimals + 1 - fraction), '0');
    fraction = kDecimals + 1;
  }
  const auto fractionSize = static_cast<std::size_t>(fraction);
  if (d.size() <= fractionSize) d.insert(0, fractionSize + 1 - d.size(), '0');  // "0.0042" needs its zeros
  const std::size_t kept = d.size() - fractionSize + kDecimals;
  std::string rounded = d.substr(0, kept);
  if (d[kept] >= '5') RoundUp(rounded);
  const std::size_t whole = rounded.size() - kDecimals;
  return rounded.substr(0, whole) + '.' + rounded.substr(whole);
}

// 1234567 -> "1.23e+06", 0.0042 -> "4.20e-03"; the value is not zero.
std::string Scientific(const ExactDecimal& exact) {
  std::string d = exact.digits.substr(0, kSignificant + 1);
  d.resize(kSignificant + 1, '0');
  int exponent = static_cast<int>(exact.digits.size()) - 1 - exact.fractionDigits;
  const bool up = d.back() >= '5';
  d.pop_back();
  if (up) RoundUp(d);
  if (d.size() > kSignificant) {  // 9.995e5 -> "1.00e+06"
    d.pop_back();
    ++exponent;
  }
  std::string out = d.substr(0, 1) + '.' + d.substr(1) + 'e' + (exponent < 0 ? '-' : '+');
  const int magnitude = std::abs(exponent);
  if (magnitude < 10) out += '0';
  std::string power;
  for (int n = magnitude; n != 0 || power.empty(); n /= 10)
    power.insert(0, 1, static_cast<char>('0' + n % 10));
  return out + power;
}

}  // namespace

ServoTorque InServoUnits(double ncm) { return {ncm / kNcmPerKgcm, ncm / kNcmPerOzin}; }

std::string FormatTorque(double value) {
  if (std::isnan(value)) return "Nan";
  if (std::isinf(value)) return value > 0 ? "+Inf" : "-Inf";
  const std::string sign = std::signbit(value) ? "-" : "";
  const double magnitude = std::fabs(value);
  const ExactDecimal exact = ExactDecimalOf(magnitude);
  if (magnitude != 0 && (magnitude >= kScientificFrom || magnitude < kScientificBelow)) {
    return sign + Scientific(exact);
  }
  return sign + Fixed(exact);
}

}  // namespace kestrova
