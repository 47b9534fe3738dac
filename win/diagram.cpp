// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "win/diagram.h"

#include "win/resource_ids.h"
#include "win/scale.h"

namespace kestrova {

Diagram::Diagram(HINSTANCE instance)
    : instance_(instance),
      drawings_{{96, KESTROVA_DIAGRAM_100, nullptr},
                {144, KESTROVA_DIAGRAM_150, nullptr},
                {192, KESTROVA_DIAGRAM_200, nullptr}} {}

Diagram::~Diagram() {
  for (const Drawing& drawing : drawings_) {
    if (drawing.bitmap != nullptr) DeleteObject(drawing.bitmap);
  }
}

void Diagram::Paint(HDC target, const ControlRow& row, UINT dpi) {
  Drawing* best = &drawings_[2];
  for (Drawing& drawing : drawings_) {
    if (drawing.dpi >= dpi) {
      best = &drawing;
      break;
    }
  }
  if (best->bitmap == nullptr) {
    best->bitmap =
        static_cast<HBITMAP>(LoadImageW(instance_, MAKEINTRESOURCEW(best->resource), IMAGE_BITMAP, 0, 0, 0));
  }
  BITMAP size = {};
  GetObjectW(best->bitmap, sizeof(size), &size);
  const RECT place = Scaled(row.geometry, dpi);
  HDC source = CreateCompatibleDC(target);
  HGDIOBJ before = SelectObject(source, best->bitmap);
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
