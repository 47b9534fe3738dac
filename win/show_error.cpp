// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "win/show_error.h"

#include <commctrl.h>

#include "form/session/error_box.h"
#include "win/wide_text.h"

namespace kestrova {
namespace {

// The field that has the focus once the box is closed; one box at a time.
HWND focusAfterBox = nullptr;

// The box, as it is told to close (OK, Enter, Escape or its close box):
// the window gets its input back and the focus goes to the field before
// the box goes, so that a key typed at once after OK finds the field.
// Handing the focus over only after the box has gone loses such keys under
// Wine: the box's window takes the X input focus with it, and Wine reports
// the window inactive for a moment after it was active again.
LRESULT CALLBACK BoxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
  if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) &&
      IsWindow(focusAfterBox)) {
    EnableWindow(GetAncestor(focusAfterBox, GA_ROOT), TRUE);
    SetFocus(focusAfterBox);
  }
  if (message == WM_NCDESTROY) RemoveWindowSubclass(box, BoxProc, 0);
  return DefSubclassProc(box, message, wParam, lParam);
}

// Watches for the box's window as it is made, to subclass it.
LRESULT CALLBACK WatchForBox(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_CREATEWND) {
    const auto* created = reinterpret_cast<const CBT_CREATEWNDW*>(lParam);
    if (created->lpcs->lpszClass == MAKEINTATOM(32770)) {  // a dialog: the box
      SetWindowSubclass(reinterpret_cast<HWND>(wParam), BoxProc, 0, 0);
    }
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

std::wstring ApplicationTitle() {
  std::wstring path(32768, L'\0');  // the longest path Windows has, and its end
  path.resize(GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())));
  return Wide(AppTitle(Utf8(path)));
}

void ShowError(HWND owner, const std::wstring& title, const std::string& boxText, HWND focusAfter) {
  ReleaseCapture();
  focusAfterBox = focusAfter;
  HHOOK watch = SetWindowsHookExW(WH_CBT, WatchForBox, nullptr, GetCurrentThreadId());
  MessageBoxW(owner, Wide(boxText).c_str(), title.c_str(), MB_ICONSTOP | MB_OK);
  if (watch != nullptr) UnhookWindowsHookEx(watch);
  if (IsWindow(focusAfter)) SetFocus(focusAfter);
}

}  // namespace kestrova
