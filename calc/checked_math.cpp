// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/checked_math.h"

#include "calc/math_error.h"

namespace kestrova::checked {

void RaiseInvalidOp() { throw EInvalidOp(); }
void RaiseOverflow() { throw EOverflow(); }
void RaiseZeroDivide() { throw EZeroDivide(); }

Ext ClassifyNonFinite(Ext result, Ext a, Ext b) {
  const bool finiteOperands = IsFinite(a) && IsFinite(b);
  if (std::isnan(result) && !std::isnan(a) && !std::isnan(b)) RaiseInvalidOp();
  if (std::isinf(result) && finiteOperands) RaiseOverflow();
  return result;
}

Ext ClassifyNonFiniteQuotient(Ext result, Ext a, Ext b) {
  if (b == 0 && a != 0 && IsFinite(a)) RaiseZeroDivide();
  return ClassifyNonFinite(result, a, b);
}

}  // namespace kestrova::checked
