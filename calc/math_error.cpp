// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/math_error.h"

#include "calc/catalogue_mark.h"

namespace kestrova {

EZeroDivide::EZeroDivide() : EMathError(MathFault::ZeroDivide, N_("Gleitkommadivision durch Null")) {}
EInvalidOp::EInvalidOp() : EMathError(MathFault::InvalidOp, N_("Ungültige Gleitkommaoperation")) {}
EOverflow::EOverflow() : EMathError(MathFault::Overflow, N_("Gleitkommaüberlauf")) {}

}  // namespace kestrova
