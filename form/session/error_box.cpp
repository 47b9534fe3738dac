// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form/session/error_box.h"

namespace kestrova {

std::string ErrorBoxText(std::string_view message) {
  // A character beyond ASCII ends in a byte above 0x7F in UTF-8, so its last
  // byte sorts after "." just as the character does.
  if (message.empty() || static_cast<unsigned char>(message.back()) <= '.') return std::string(message);
  return std::string(message) + '.';
}

std::string FaultBoxText(MathFault kind) {
  switch (kind) {
    case MathFault::ZeroDivide:
      return ErrorBoxText(EZeroDivide().what());
    case MathFault::InvalidOp:
      return ErrorBoxText(EInvalidOp().what());
    case MathFault::Overflow:
      break;
  }
  return ErrorBoxText(EOverflow().what());
}

}  // namespace kestrova
