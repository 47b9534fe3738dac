// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The window's rows and fields by the names the design gives them, as the
// tests name them. The program itself never searches its table by name:
// each field knows its row and each row its field.

#include <string_view>

#include "form/rows/rows.h"

namespace kestrova::test {

// The row with that name, or nullptr.
inline const Row* FindRow(std::string_view name) {
  for (const Row& row : RowTable()) {
    if (name == row.name) return &row;
  }
  return nullptr;
}

// The field with that name, or nullptr.
inline const FieldRow* FindField(std::string_view name) {
  const Row* row = FindRow(name);
  return row != nullptr ? FieldOf(*row) : nullptr;
}

}  // namespace kestrova::test
