// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <windows.h>

#include <vector>

#include "form/rows/rows.h"

namespace kestrova {

// The diagram that explains the inputs, drawn at build time from the one
// vector picture for the display scales of win/diagram_scales.h, and shown
// at a screen's density from the drawing made for it (or, between those,
// the next larger one, reduced; above them all, the largest, enlarged).
class Diagram {
 public:
  explicit Diagram(HINSTANCE instance);
  ~Diagram();
  Diagram(const Diagram&) = delete;
  Diagram& operator=(const Diagram&) = delete;

  // Paints the picture into its place, the row's design rectangle at dpi.
  void Paint(HDC target, const Row& row, UINT dpi);

 private:
  HINSTANCE instance_;
  std::vector<HBITMAP> drawings_;  // by scale, each loaded when first shown
};

}  // namespace kestrova
