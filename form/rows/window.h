// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The main window as a whole: its caption, place, size, colours and font.
// Its rows are in rows.h.

#include <string>

namespace kestrova {

struct Rgb {
  int red, green, blue;
};

// The product's name, " V" and its version: "Kestrova V1.3".
[[nodiscard]] std::string WindowCaption();

// Where the window opens, in screen pixels, at every scale factor.
inline constexpr int kWindowLeft = 72;
inline constexpr int kWindowTop = 62;
// The client area: the controls reach 402 x 245, with the window's own
// margin around them. It scales with the screen.
inline constexpr int kClientWidth = 403;
inline constexpr int kClientHeight = 247;

inline constexpr Rgb kSilver{192, 192, 192};  // the window's ground
inline constexpr Rgb kBlue{0, 0, 255};        // the results and their captions
inline constexpr Rgb kMaroon{128, 0, 0};      // the notes, in the same sixteen colours
// The ground of the note along the top is the system's 3-D light colour.
// Where there is a system palette (Qt's Midlight, Windows' COLOR_3DLIGHT) its
// own colour is used; where there is none, as on the page, this one: the
// colour Windows gives it by default.
inline constexpr Rgb kLight3D{227, 227, 227};
// The sunken edge of a field and the raised edge of the error box, where
// the toolkit draws no edges of its own, as on the page: the classic face
// colour of Windows' 3-D controls.
inline constexpr Rgb kFace{212, 208, 200};

// The design's font, "MS Sans Serif" 8 pt at 96 dpi, and the sans serifs
// closest to it where it is not installed, in order of preference.
inline constexpr const char* kFontFamilies[] = {"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans",
                                                "Arial", "DejaVu Sans"};
inline constexpr int kFontPixelSize = 11;
inline constexpr int kTextHeight = 13;  // a label's height in that font

}  // namespace kestrova
