// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "form/rows/rows.h"

namespace kestrova {

// A field's tooltip: what to type, and that the decimal separator is ".".
[[nodiscard]] inline std::string FieldToolTip(const FieldRow& field) {
  return std::string(field.help) + "\nDezimaltrennzeichen ist der Punkt.";
}

}  // namespace kestrova
