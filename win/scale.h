// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The window is designed at 96 pixels per inch; on a screen with another
// density every place and size grows in proportion.

#include <windows.h>

#include "form/rows/rows.h"

namespace kestrova {

inline constexpr UINT kDesignDpi = 96;

// A length in design pixels at dpi, rounded half away from zero.
inline int Scaled(int designPixels, UINT dpi) {
  return MulDiv(designPixels, static_cast<int>(dpi), static_cast<int>(kDesignDpi));
}

inline Rect ScaledRect(const Rect& design, UINT dpi) {
  return {Scaled(design.left, dpi), Scaled(design.top, dpi), Scaled(design.width, dpi),
          Scaled(design.height, dpi)};
}

inline RECT ToRECT(const Rect& place) {
  return {place.left, place.top, place.left + place.width, place.top + place.height};
}

inline RECT Scaled(const Rect& design, UINT dpi) { return ToRECT(ScaledRect(design, dpi)); }

}  // namespace kestrova
