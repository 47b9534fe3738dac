// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Which arithmetic fault a step raises, if any: one question for every test
// of the core, with a readable name when a comparison fails.

#include <functional>
#include <ostream>

#include "calc/math_error.h"

namespace kestrova {

enum class Fault { None, ZeroDivide, InvalidOp, Overflow };

inline Fault FaultOf(const std::function<void()>& step) {
  try {
    step();
  } catch (const EZeroDivide&) {
    return Fault::ZeroDivide;
  } catch (const EInvalidOp&) {
    return Fault::InvalidOp;
  } catch (const EOverflow&) {
    return Fault::Overflow;
  }
  return Fault::None;
}

inline std::ostream& operator<<(std::ostream& out, Fault fault) {
  switch (fault) {
    case Fault::None:
      return out << "no fault";
    case Fault::ZeroDivide:
      return out << "EZeroDivide";
    case Fault::InvalidOp:
      return out << "EInvalidOp";
    case Fault::Overflow:
      return out << "EOverflow";
  }
  return out;
}

}  // namespace kestrova
