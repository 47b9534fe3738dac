// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/math_error.h"

namespace kestrova {

EZeroDivide::EZeroDivide() : EMathError("Gleitkommadivision durch Null") {}
EInvalidOp::EInvalidOp() : EMathError("Ungültige Gleitkommaoperation") {}
EOverflow::EOverflow() : EMathError("Gleitkommaüberlauf") {}

}  // namespace kestrova
