// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the screen shows, read as a person sees it, and pictures drawn here
// to hold against it.

#include <windows.h>

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "form/rows/rows.h"
#include "kestrova_process.h"

namespace kestrova::test {

// A picture's pixels, row by row, each 0x00RRGGBB.
using Pixels = std::vector<std::uint32_t>;

// A width x height picture, drawn by paint into a bitmap of this process.
Pixels Picture(int width, int height, const std::function<void(HDC)>& paint);

// Every pixel of a rectangle of the screen, as the screen shows it now.
Pixels ScreenPixels(const RECT& area);

// Waits until the screen shows all the window has to draw, and tells
// whether it came to that. What it has left to draw is drawn at once; but
// under Wine a program draws into a copy of its window, which goes onto the
// screen only when the program next waits for a message, unseen from
// outside. So a mark is painted onto the screen over a corner of the
// window, the window is made to draw that corner again, and once the mark
// has gone the screen shows all the window drew before.
bool WaitUntilDrawn(const KestrovaProcess& kestrova);

// How wide a text is in a row's font at dpi, as the window picks its fonts
// and measures a text to size a label or to cut a note short.
int TextWidth(std::string_view text, RowFont font, UINT dpi);

// Whether a note shows brief on the screen, once all is drawn, as the
// window paints it: in the form's font, in kMaroon on the window's ground,
// from the note's top left, cut short with "…" where the note is narrower.
bool ShowsBrief(const KestrovaProcess& kestrova, HWND note, std::string_view brief);

}  // namespace kestrova::test
