// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/checked_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "calc/math_error.h"
#include "fault_of.h"

namespace kestrova {
namespace {

using checked::Ext;
constexpr Ext kInf = std::numeric_limits<Ext>::infinity();
constexpr Ext kNaN = std::numeric_limits<Ext>::quiet_NaN();
constexpr Ext kMax = std::numeric_limits<Ext>::max();

TEST(CheckedMath, ClassifiesEachStepByItsIeeeResult) {
  using namespace checked;
  struct Row {
    const char* what;
    std::function<void()> step;
    Fault fault;
  };
  const Row rows[] = {
      {"1 / 0", [] { return Div(1, 0); }, MathFault::ZeroDivide},
      {"-1 / -0", [] { return Div(-1, -0.0L); }, MathFault::ZeroDivide},
      {"0 / 0", [] { return Div(0, 0); }, MathFault::InvalidOp},
      {"inf / 0 is inf", [] { return Div(kInf, 0); }, kNoFault},
      {"inf / inf", [] { return Div(kInf, kInf); }, MathFault::InvalidOp},
      {"max / tiny", [] { return Div(kMax, 0.5L); }, MathFault::Overflow},
      {"0 * inf", [] { return Mul(0, kInf); }, MathFault::InvalidOp},
      {"inf * 2 is inf", [] { return Mul(kInf, 2); }, kNoFault},
      {"max * 2", [] { return Mul(kMax, 2); }, MathFault::Overflow},
      {"inf - inf", [] { return Sub(kInf, kInf); }, MathFault::InvalidOp},
      {"inf + inf is inf", [] { return Add(kInf, kInf); }, kNoFault},
      {"max + max", [] { return Add(kMax, kMax); }, MathFault::Overflow},
      {"NaN operands pass quietly", [] { return Add(kNaN, 1); }, kNoFault},
      {"sqrt(-1)", [] { return Sqrt(-1); }, MathFault::InvalidOp},
      {"sqrt(-0) is -0", [] { return Sqrt(-0.0L); }, kNoFault},
      {"underflow is quiet", [] { return Mul(1e-4000L, 1e-4000L); }, kNoFault},
      {"store beyond the double range", [] { return Store(1e309L); }, MathFault::Overflow},
      {"store of a tiny value", [] { return Store(1e-400L); }, kNoFault},
      {"store of inf", [] { return Store(kInf); }, kNoFault},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    EXPECT_EQ(FaultOf(row.step), row.fault);
  }
}

TEST(CheckedMath, QuietResultsAreTheIeeeResults) {
  EXPECT_TRUE(std::signbit(checked::Sqrt(-0.0L)));
  EXPECT_EQ(checked::Store(1e-400L), 0.0);
  EXPECT_EQ(checked::Store(0x1p-1074L), 0x1p-1074);  // denormals survive
  EXPECT_EQ(checked::Div(kInf, 0), kInf);
}

TEST(CheckedMath, EachFaultCarriesItsGermanMessage) {
  EXPECT_EQ(std::string(EZeroDivide().what()), "Gleitkommadivision durch Null");
  EXPECT_EQ(std::string(EInvalidOp().what()), "Ungültige Gleitkommaoperation");
  EXPECT_EQ(std::string(EOverflow().what()), "Gleitkommaüberlauf");
  const EMathError& base = EOverflow();
  EXPECT_NE(dynamic_cast<const EOverflow*>(&base), nullptr);
}

}  // namespace
}  // namespace kestrova
