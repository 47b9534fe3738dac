// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessible.h"

// clang-format off
#include <windows.h>
#include <commctrl.h>
#include <oleacc.h>
// clang-format on

#include "win/wide_text.h"

namespace kestrova::test {

Accessible AccessibleOf(HWND control) {
  Accessible seen;
  IAccessible* object = nullptr;
  if (FAILED(AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                        reinterpret_cast<void**>(&object)))) {
    return seen;
  }
  VARIANT self = {};
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  BSTR text = nullptr;
  if (object->get_accName(self, &text) == S_OK) seen.name = Utf8(text);
  SysFreeString(text);
  text = nullptr;
  if (object->get_accValue(self, &text) == S_OK) seen.value = Utf8(text);
  SysFreeString(text);
  VARIANT role = {};
  if (object->get_accRole(self, &role) == S_OK && role.vt == VT_I4) seen.role = role.lVal;
  object->Release();
  return seen;
}

namespace {

// The text of the tip the program shows now, or "".
std::string ShownTip(const KestrovaProcess& kestrova) {
  std::string tip;
  HWND window = nullptr;
  while ((window = FindWindowExW(nullptr, window, TOOLTIPS_CLASSW, nullptr)) != nullptr) {
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == kestrova.ProcessId() && IsWindowVisible(window)) tip = TextOf(window);
  }
  return tip;
}

}  // namespace

std::string ToolTipOver(const KestrovaProcess& kestrova, HWND control,
                        const std::function<bool(const std::string& tip)>& wanted) {
  RECT place = {};
  GetWindowRect(control, &place);
  // The mouse comes in from outside the control: a cursor already resting
  // where it is put moves nothing, and no tip would come. On a busy machine
  // a tip can still miss its moment, so the mouse comes in again every two
  // seconds until it shows.
  const auto enter = [&] {
    SetCursorPos(place.left - 8, place.top - 8);
    Sleep(50);
    SetCursorPos((place.left + place.right) / 2, (place.top + place.bottom) / 2);
  };
  enter();
  ULONGLONG again = GetTickCount64() + 2000;
  std::string tip;
  WaitUntil(
      [&] {
        if (GetTickCount64() > again) {
          enter();
          again = GetTickCount64() + 2000;
        }
        tip = ShownTip(kestrova);
        return wanted(tip);
      },
      15000);
  return tip;
}

}  // namespace kestrova::test
