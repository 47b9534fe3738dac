// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

#include "calc/math_error.h"

namespace kestrova {

// The text of the error box for a fault's message (UTF-8): a "." is
// appended when the message is not empty and its last character sorts after
// "." (code above 46); a message ending in ".", a space or another character
// at or below "." is left as it is.
//
// Examples:
//   "Gleitkommaüberlauf" -> "Gleitkommaüberlauf."
//   "Fertig."            -> "Fertig."
//   "Halt "              -> "Halt "
[[nodiscard]] std::string ErrorBoxText(std::string_view message);

// The text of the error box for a fault of that kind: ErrorBoxText of its
// German message.
[[nodiscard]] std::string FaultBoxText(MathFault kind);

}  // namespace kestrova
