// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screen.h"

#include <algorithm>
#include <string>

#include "form/rows/window.h"
#include "win/form_fonts.h"
#include "win/wide_text.h"

namespace kestrova::test {
namespace {

// Draws pictures into memory bitmaps and copies parts of the screen into the same pixel form, so
// that the two can be compared number by number. Screen copies go through the same bitmap routine
// as drawn pictures, which gives both the same row order and a cleared top byte. A comparison with
// the screen first waits for a mark to appear and vanish again, since a copy taken earlier could
// show an older state.
constexpr COLORREF kMark = RGB(255, 0, 255);  // a colour the window never shows
// A COLORREF keeps red in its lowest byte, a bitmap pixel keeps blue there, so the channels are
// reassembled: 255 << 16 | 0 << 8 | 255 gives 0xFF00FF.
constexpr std::uint32_t kMarkPixel = GetRValue(kMark) << 16 | GetGValue(kMark) << 8 | GetBValue(kMark);
constexpr int kMarkSize = 4;

}  // namespace

Pixels Picture(int width, int height, const std::function<void(HDC)>& paint) {
  HDC dc = CreateCompatibleDC(nullptr);
  BITMAPINFO info = {};
  // The negative height puts the top row first in memory; at 32 bits a pixel, rows have no
  // padding, so width * height values lie in one run.
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ before = SelectObject(dc, bitmap);
  paint(dc);
  // GDI may batch drawing calls; the bits are complete only after the flush.
  GdiFlush();
  const auto* first = static_cast<const std::uint32_t*>(bits);
  // Copied out here because deleting the bitmap frees its bits.
  Pixels pixels(first, first + static_cast<std::size_t>(width) * height);
  for (std::uint32_t& pixel : pixels) pixel &= 0xFFFFFF;  // what drawing with alpha leaves in the top byte
  SelectObject(dc, before);
  DeleteObject(bitmap);
  DeleteDC(dc);
  return pixels;
}

Pixels ScreenPixels(const RECT& area) {
  return Picture(area.right - area.left, area.bottom - area.top, [&](HDC dc) {
    HDC screen = GetDC(nullptr);
    BitBlt(dc, 0, 0, area.right - area.left, area.bottom - area.top, screen, area.left, area.top, SRCCOPY);
    ReleaseDC(nullptr, screen);
  });
}

bool WaitUntilDrawn(const KestrovaProcess& kestrova) {
  HWND window = kestrova.Window();
  // What the window has left to draw, drawn now, before the mark: the
  // corner is then the last thing it draws.
  RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ERASENOW | RDW_ALLCHILDREN);
  // Painted by this process straight onto the screen, where the window's
  // copy does not know of it.
  RECT mark = {0, 0, kMarkSize, kMarkSize};
  HDC dc = GetDC(window);
  HBRUSH brush = CreateSolidBrush(kMark);
  FillRect(dc, &mark, brush);
  DeleteObject(brush);
  ReleaseDC(window, dc);
  RECT onScreen = mark;
  MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&onScreen), 2);
  const auto marks = [&] {
    const Pixels shown = ScreenPixels(onScreen);
    return std::count(shown.begin(), shown.end(), kMarkPixel);
  };
  // All 16 mark pixels must be seen first; otherwise a count of 0 from before the mark arrived
  // would pass the second wait at once.
  if (!WaitUntil([&] { return marks() == kMarkSize * kMarkSize; })) return false;
  RedrawWindow(window, &mark, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ERASENOW);
  return WaitUntil([&] { return marks() == 0; });
}

int TextWidth(std::string_view text, RowFont font, UINT dpi) {
  const FormFonts fonts(dpi);
  HDC dc = CreateCompatibleDC(nullptr);
  SelectObject(dc, fonts.Of(font));
  const std::wstring wide = Wide(text);
  SIZE size = {};
  GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &size);
  DeleteDC(dc);
  return size.cx;
}

bool ShowsBrief(const KestrovaProcess& kestrova, HWND note, std::string_view brief) {
  RECT place = {};
  GetWindowRect(note, &place);
  const int width = place.right - place.left, height = place.bottom - place.top;
  const FormFonts fonts(GetDpiForWindow(kestrova.Window()));
  const std::wstring text = Wide(brief);
  const Pixels painted = Picture(width, height, [&](HDC dc) {
    RECT all = {0, 0, width, height};
    HBRUSH ground = CreateSolidBrush(RGB(kSilver.red, kSilver.green, kSilver.blue));
    FillRect(dc, &all, ground);
    DeleteObject(ground);
    SelectObject(dc, fonts.Of(RowFont::Form));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(kMaroon.red, kMaroon.green, kMaroon.blue));
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &all,
              DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
  });
  // The wait has to come before the screen is copied; if it fails, nothing is compared.
  return WaitUntilDrawn(kestrova) && ScreenPixels(place) == painted;
}

}  // namespace kestrova::test
