// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <windows.h>

#include "form/control_table.h"

namespace kestrova {

// The diagram that explains the inputs, drawn at build time from the one
// vector picture for 100 %, 150 % and 200 %, and shown at a screen's
// density from the drawing made for it (or, between those, the next larger
// one, reduced). Each drawing is loaded when it is first shown.
class Diagram {
 public:
  explicit Diagram(HINSTANCE instance);
  ~Diagram();
  Diagram(const Diagram&) = delete;
  Diagram& operator=(const Diagram&) = delete;

  // Paints the picture into its place, the row's design rectangle at dpi.
  void Paint(HDC target, const ControlRow& row, UINT dpi);

 private:
  struct Drawing {
    UINT dpi;
    int resource;
    HBITMAP bitmap;
  };
  HINSTANCE instance_;
  Drawing drawings_[3];
};

}  // namespace kestrova
