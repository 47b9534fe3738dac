// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "win/show_error.h"

#include "form/app_title.h"
#include "win/wide_text.h"

namespace kestrova {

std::wstring ApplicationTitle() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);
  }
  // Windows separates folders with either slash; AppTitle cuts at "/".
  const std::size_t folder = path.find_last_of(L"\\/");
  const std::wstring fileName = folder == std::wstring::npos ? path : path.substr(folder + 1);
  return Wide(AppTitle(Utf8(fileName)));
}

void ShowError(HWND owner, const std::wstring& title, const std::string& boxText, HWND focusAfter) {
  ReleaseCapture();
  MessageBoxW(owner, Wide(boxText).c_str(), title.c_str(), MB_ICONSTOP | MB_OK);
  if (IsWindow(focusAfter)) SetFocus(focusAfter);
}

}  // namespace kestrova
