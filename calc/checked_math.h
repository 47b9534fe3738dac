// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Checked floating-point steps. Each computes the IEEE result in extended
// precision (long double, 64-bit mantissa on x86-64, as the calculator's
// reference arithmetic did) and then classifies it:
//   - a NaN from operands that are not NaN: invalid operation (EInvalidOp);
//   - an infinity from finite operands: EZeroDivide for x/0, EOverflow else;
//   - tiny results quietly become denormal or zero and never fault.
// Arithmetic on infinite or NaN operands follows IEEE rules without a fault
// (inf * 2 is inf, inf - inf is invalid).

#include <cmath>
#include <limits>

namespace kestrova::checked {

using Ext = long double;

// Every result is defined by steps in at least the x87's extended precision.
static_assert(std::numeric_limits<Ext>::digits >= 64,
              "the calculation core needs a long double with a significand of at least 64 bits: "
              "the x87 extended format (x86 Linux, MinGW) or IEEE quad (aarch64 Linux, WebAssembly); "
              "where long double is a plain double (MSVC, Apple arm64) the results would lose digits");

[[noreturn]] void RaiseInvalidOp();
[[noreturn]] void RaiseOverflow();
[[noreturn]] void RaiseZeroDivide();

// The rare path of a step whose result is not finite: raises the fault that
// the operands a and b call for, or returns the IEEE result when there is none.
[[nodiscard]] Ext ClassifyNonFinite(Ext result, Ext a, Ext b);
[[nodiscard]] Ext ClassifyNonFiniteQuotient(Ext result, Ext a, Ext b);

inline bool IsFinite(Ext x) { return std::fabs(x) <= std::numeric_limits<Ext>::max(); }

// a + b; fails on overflow or inf - inf.
[[nodiscard]] inline Ext Add(Ext a, Ext b) {
  const Ext r = a + b;
  return IsFinite(r) ? r : ClassifyNonFinite(r, a, b);
}

// a - b; fails on overflow or inf - inf.
[[nodiscard]] inline Ext Sub(Ext a, Ext b) {
  const Ext r = a - b;
  return IsFinite(r) ? r : ClassifyNonFinite(r, a, b);
}

// a * b; fails on overflow or 0 * inf.
[[nodiscard]] inline Ext Mul(Ext a, Ext b) {
  const Ext r = a * b;
  return IsFinite(r) ? r : ClassifyNonFinite(r, a, b);
}

// a / b; fails with EZeroDivide for a finite non-zero a over zero, with
// EInvalidOp for 0/0 and inf/inf, with EOverflow when the quotient overflows.
[[nodiscard]] inline Ext Div(Ext a, Ext b) {
  const Ext r = a / b;
  return IsFinite(r) ? r : ClassifyNonFiniteQuotient(r, a, b);
}

// Square root; fails with EInvalidOp below zero (-0 is not below zero).
[[nodiscard]] inline Ext Sqrt(Ext a) {
  if (a < 0) RaiseInvalidOp();
  return std::sqrt(a);
}

// Arc tangent; never fails.
inline Ext Atan(Ext a) { return std::atan(a); }

// Stores an extended value as a double; fails with EOverflow when a finite
// value lies beyond the double range. Tiny values become denormal or zero.
[[nodiscard]] inline double Store(Ext a) {
  const double stored = static_cast<double>(a);
  if (std::fabs(stored) > std::numeric_limits<double>::max() && IsFinite(a)) RaiseOverflow();
  return stored;
}

}  // namespace kestrova::checked
