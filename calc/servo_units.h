// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A moment in the units servo data sheets use.

#include <string>
#include <string_view>

namespace kestrova {

struct ServoTorque {
  double kgcm;  // kilogram-force centimetres
  double ozin;  // ounce-force inches
};

// ncm / 9.80665 and ncm / 0.706155, plain IEEE divisions that never fault.
//
// Example: 11.5418 Ncm -> 1.1769 kg·cm, 16.3446 oz·in
[[nodiscard]] ServoTorque InServoUnits(double ncm);

// A torque as a data sheet gives it: two decimals; from a million up and
// below a hundredth three significant digits in scientific form, so that no
// value takes more than ten characters. The exact binary value is rounded, a
// half away from zero; negative values, negative zero included, carry a "-".
// Never fails, whatever the locale.
[[nodiscard]] std::string FormatTorque(double value);

// Examples, which the tests check.
struct FormatTorqueExample {
  double value;
  std::string_view text;
};
// clang-format off
inline constexpr FormatTorqueExample kFormatTorqueExamples[] = {
    {1.1769,  "1.18"},      {0.125,   "0.13"},       // an exact tie, away from zero
    {0,       "0.00"},      {1234567, "1.23e+06"},   // three significant digits from a million up
    {0.0042,  "4.20e-03"},  {-1e300,  "-1.00e+300"},
};
// clang-format on

}  // namespace kestrova
