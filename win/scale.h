// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The window is designed at 96 pixels per inch; on a screen with another
// density every place and size grows in proportion.

#include <windows.h>

#include "form/control_table.h"

namespace kestrova {

inline constexpr UINT kDesignDpi = 96;

// A length in design pixels at dpi, rounded half away from zero.
inline int Scaled(int designPixels, UINT dpi) {
  return MulDiv(designPixels, static_cast<int>(dpi), static_cast<int>(kDesignDpi));
}

inline RECT Scaled(const Rect& design, UINT dpi) {
  const int left = Scaled(design.left, dpi);
  const int top = Scaled(design.top, dpi);
  return {left, top, left + Scaled(design.width, dpi), top + Scaled(design.height, dpi)};
}

}  // namespace kestrova
