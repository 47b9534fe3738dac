// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "win/diagram.h"

#include "win/resource_ids.h"
#include "win/scale.h"

namespace kestrova {
namespace {

HBITMAP Load(HINSTANCE instance, int id) {
  return static_cast<HBITMAP>(LoadImageW(instance, MAKEINTRESOURCEW(id), IMAGE_BITMAP, 0, 0, 0));
}

}  // namespace

Diagram::Diagram(HINSTANCE instance)
    : drawings_{{96, Load(instance, KESTROVA_DIAGRAM_100)},
                {144, Load(instance, KESTROVA_DIAGRAM_150)},
                {192, Load(instance, KESTROVA_DIAGRAM_200)}} {}

Diagram::~Diagram() {
  for (const Drawing& drawing : drawings_) DeleteObject(drawing.bitmap);
}

void Diagram::Paint(HDC target, const ControlRow& row, UINT dpi) const {
  const Drawing* best = &drawings_[2];
  for (const Drawing& drawing : drawings_) {
    if (drawing.dpi >= dpi) {
      best = &drawing;
      break;
    }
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
