// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <windows.h>

#include "form/rows/rows.h"

namespace kestrova {

// The window's two fonts at one screen density: the design's font (its
// regular and its bold cut) where Windows has it, otherwise the system's
// dialog font, at the same height.
class FormFonts {
 public:
  explicit FormFonts(UINT dpi);
  ~FormFonts();
  FormFonts(const FormFonts&) = delete;
  FormFonts& operator=(const FormFonts&) = delete;

  HFONT Of(RowFont font) const { return font == RowFont::Bold ? bold_ : regular_; }

 private:
  HFONT regular_;
  HFONT bold_;
};

}  // namespace kestrova
