// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "win/diagram.h"

#include <iterator>

#include "win/diagram_scales.h"
#include "win/scale.h"

namespace kestrova {

Diagram::Diagram(HINSTANCE instance) : instance_(instance), drawings_(std::size(kDiagramPercents), nullptr) {}

Diagram::~Diagram() {
  for (HBITMAP drawing : drawings_) {
    if (drawing != nullptr) DeleteObject(drawing);
  }
}

void Diagram::Paint(HDC target, const Row& row, UINT dpi) {
  // The drawing made for this density, or the next larger one.
  std::size_t best = drawings_.size() - 1;
  for (std::size_t i = 0; i < drawings_.size(); ++i) {
    if (static_cast<UINT>(kDiagramPercents[i]) * kDesignDpi >= 100 * dpi) {
      best = i;
      break;
    }
  }
  HBITMAP& drawing = drawings_[best];
  if (drawing == nullptr) {
    drawing = static_cast<HBITMAP>(
        LoadImageW(instance_, MAKEINTRESOURCEW(kDiagramPercents[best]), IMAGE_BITMAP, 0, 0, 0));
  }
  BITMAP size = {};
  GetObjectW(drawing, sizeof(size), &size);
  const RECT place = Scaled(row.geometry, dpi);
  HDC source = CreateCompatibleDC(target);
  HGDIOBJ before = SelectObject(source, drawing);
  const int width = place.right - place.left;
  const int height = place.bottom - place.top;
  if (size.bmWidth == width && size.bmHeight == height) {
    BitBlt(target, place.left, place.top, width, height, source, 0, 0, SRCCOPY);
  } else {
    SetStretchBltMode(target, HALFTONE);
    SetBrushOrgEx(target, 0, 0, nullptr);
    StretchBlt(target, place.left, place.top, width, height, source, 0, 0, size.bmWidth, size.bmHeight,
               SRCCOPY);
  }
  SelectObject(source, before);
  DeleteDC(source);
}

}  // namespace kestrova
