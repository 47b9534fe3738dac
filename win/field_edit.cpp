// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "win/field_edit.h"

#include <commctrl.h>

#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "win/main_window.h"
#include "win/wide_text.h"

namespace kestrova {
namespace {

std::wstring ClipboardText(HWND owner) {
  std::wstring text;
  if (!IsClipboardFormatAvailable(CF_UNICODETEXT) || !OpenClipboard(owner)) return text;
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
      text = chars;
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return text;
}

// Pastes what the session takes from the clipboard's text, as one change
// that Undo takes back, and tells whether it did.
bool PastedFirstLine(HWND edit, WindowSession& session) {
  const std::string text = Utf8(ClipboardText(edit));
  const std::optional<std::string_view> line =
      session.Paste(*FieldOf(*RowOfControl(GetDlgCtrlID(edit))), text);
  if (!line) return false;
  const std::wstring kept = Wide(*line);
  SendMessageW(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(kept.c_str()));
  return true;
}

LRESULT CALLBACK FieldProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                           DWORD_PTR session) {
  if (message == WM_GETOBJECT) SendMessageW(GetParent(edit), kFieldAskedAbout, wParam, lParam);
  try {
    if (message == WM_PASTE && PastedFirstLine(edit, *reinterpret_cast<WindowSession*>(session))) return 0;
  } catch (const std::exception&) {
    // Out of memory for the copy: the edit's own paste is the better answer.
  }
  if (message == WM_NCDESTROY) RemoveWindowSubclass(edit, FieldProc, 0);
  return DefSubclassProc(edit, message, wParam, lParam);
}

}  // namespace

void MakeFieldEdit(HWND edit, WindowSession& session) {
  SendMessageW(edit, EM_SETLIMITTEXT, kFieldMaxLength, 0);
  SetWindowSubclass(edit, FieldProc, 0, reinterpret_cast<DWORD_PTR>(&session));
}

}  // namespace kestrova
