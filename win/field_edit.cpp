// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "win/field_edit.h"

#include <commctrl.h>

#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "form/rows/rows.h"
#include "form/session/window_session.h"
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

// Pastes the first line of the clipboard's text when it has more than one,
// as one change that Undo takes back, and tells whether it did.
bool PastedFirstLine(HWND edit) {
  const std::string text = Utf8(ClipboardText(edit));
  const std::optional<std::string_view> line = WindowSession::Pasted(text);
  if (!line) return false;
  const std::wstring kept = Wide(*line);
  SendMessageW(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(kept.c_str()));
  return true;
}

LRESULT CALLBACK FieldProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
  if (message == WM_GETOBJECT) SendMessageW(GetParent(edit), kFieldAskedAbout, wParam, lParam);
  try {
    if (message == WM_PASTE && PastedFirstLine(edit)) return 0;
  } catch (const std::exception&) {
    // Out of memory for the copy: the edit's own paste is the better answer.
  }
  if (message == WM_NCDESTROY) RemoveWindowSubclass(edit, FieldProc, 0);
  return DefSubclassProc(edit, message, wParam, lParam);
}

}  // namespace

void MakeFieldEdit(HWND edit) {
  SendMessageW(edit, EM_SETLIMITTEXT, kFieldMaxLength, 0);
  SetWindowSubclass(edit, FieldProc, 0, 0);
}

}  // namespace kestrova
