// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <stdexcept>

namespace kestrova {

// The arithmetic faults of a calculation. Each carries the German message the
// error box shows; the kinds are told apart by type.
class EMathError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class EZeroDivide : public EMathError {
 public:
  EZeroDivide();
};

class EInvalidOp : public EMathError {
 public:
  EInvalidOp();
};

class EOverflow : public EMathError {
 public:
  EOverflow();
};

}  // namespace kestrova
