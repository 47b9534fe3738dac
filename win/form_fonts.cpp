// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "win/form_fonts.h"

#include <cwchar>

#include "form/rows/window.h"
#include "win/scale.h"
#include "win/wide_text.h"

namespace kestrova {
namespace {

int CALLBACK NoteFound(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  return 0;
}

bool Installed(const std::wstring& family) {
  LOGFONTW wanted = {};
  wanted.lfCharSet = DEFAULT_CHARSET;
  wcsncpy(wanted.lfFaceName, family.c_str(), LF_FACESIZE - 1);
  bool found = false;
  HDC screen = GetDC(nullptr);
  EnumFontFamiliesExW(screen, &wanted, NoteFound, reinterpret_cast<LPARAM>(&found), 0);
  ReleaseDC(nullptr, screen);
  return found;
}

// The design's font where it is installed; otherwise the face of the
// system's message and dialog font (Segoe UI on today's Windows).
LOGFONTW FormFont(UINT dpi) {
  LOGFONTW font = {};
  const std::wstring design = Wide(kFontFamilies[0]);
  if (Installed(design)) {
    wcsncpy(font.lfFaceName, design.c_str(), LF_FACESIZE - 1);
  } else {
    NONCLIENTMETRICSW metrics = {};
    metrics.cbSize = sizeof(metrics);
    SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0, dpi);
    font = metrics.lfMessageFont;
  }
  font.lfHeight = -Scaled(kFontPixelSize, dpi);  // the character height, as the design gives it
  font.lfWidth = 0;
  font.lfWeight = FW_NORMAL;
  font.lfItalic = FALSE;
  font.lfCharSet = DEFAULT_CHARSET;
  return font;
}

}  // namespace

FormFonts::FormFonts(UINT dpi) {
  LOGFONTW font = FormFont(dpi);
  regular_ = CreateFontIndirectW(&font);
  font.lfWeight = FW_BOLD;
  bold_ = CreateFontIndirectW(&font);
}

FormFonts::~FormFonts() {
  DeleteObject(regular_);
  DeleteObject(bold_);
}

}  // namespace kestrova
