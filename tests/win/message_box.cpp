// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "message_box.h"

#include <string_view>

#include "kestrova_process.h"
#include "keyboard.h"
#include "screen.h"

namespace kestrova::test {
namespace {

std::wstring ClassOf(HWND window) {
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  return name;
}

// Whether an icon control of another process shows the system's icon:
// its handle means nothing here, so what is on the screen is compared with
// the icon as this process draws it, where the icon is not transparent.
bool ShowsIcon(HWND control, LPCWSTR icon) {
  RECT place = {};
  GetWindowRect(control, &place);
  const int width = place.right - place.left, height = place.bottom - place.top;
  HICON system = LoadIconW(nullptr, icon);
  const auto onGround = [&](COLORREF ground) {
    return Picture(width, height, [&](HDC dc) {
      HBRUSH brush = CreateSolidBrush(ground);
      RECT all = {0, 0, width, height};
      FillRect(dc, &all, brush);
      DeleteObject(brush);
      DrawIconEx(dc, 0, 0, system, width, height, 0, nullptr, DI_NORMAL);
    });
  };
  const Pixels onBlack = onGround(RGB(0, 0, 0)), onWhite = onGround(RGB(255, 255, 255));
  const Pixels shown = ScreenPixels(place);
  std::size_t opaque = 0, same = 0;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    if (onBlack[i] != onWhite[i]) continue;
    ++opaque;
    same += shown[i] == onBlack[i];
  }
  return opaque > shown.size() / 4 && same == opaque;
}

struct Found {
  DWORD processId;
  std::vector<HWND> boxes;
};

BOOL CALLBACK CollectBoxes(HWND window, LPARAM lParam) {
  auto* found = reinterpret_cast<Found*>(lParam);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  // A dialog box of Windows' own class, "#32770".
  if (owner == found->processId && IsWindowVisible(window) && ClassOf(window) == L"#32770") {
    found->boxes.push_back(window);
  }
  return TRUE;
}

BOOL CALLBACK ReadControl(HWND control, LPARAM lParam) {
  auto* box = reinterpret_cast<MessageBoxSeen*>(lParam);
  const std::wstring kind = ClassOf(control);
  const auto style = static_cast<DWORD>(GetWindowLongPtrW(control, GWL_STYLE));
  if (kind == L"Button") box->buttons.push_back(TextOf(control));
  if (kind == L"Static" && (style & SS_TYPEMASK) == SS_ICON) {
    box->stopIcon = ShowsIcon(control, IDI_HAND);
  } else if (kind == L"Static" && box->text.empty()) {
    box->text = TextOf(control);
  }
  return TRUE;
}

}  // namespace

std::vector<MessageBoxSeen> MessageBoxes(DWORD processId) {
  Found found = {processId, {}};
  EnumWindows(CollectBoxes, reinterpret_cast<LPARAM>(&found));
  std::vector<MessageBoxSeen> boxes;
  for (HWND window : found.boxes) {
    MessageBoxSeen box;
    box.window = window;
    box.caption = TextOf(window);
    EnumChildWindows(window, ReadControl, reinterpret_cast<LPARAM>(&box));
    HWND owner = GetWindow(window, GW_OWNER);
    box.ownerDisabled = owner != nullptr && !IsWindowEnabled(owner);
    boxes.push_back(box);
  }
  return boxes;
}

MessageBoxSeen WaitForMessageBox(DWORD processId, const std::string& caption, int timeoutMs) {
  MessageBoxSeen seen;
  WaitUntil(
      [&] {
        for (const MessageBoxSeen& box : MessageBoxes(processId)) {
          if (box.caption == caption) seen = box;
        }
        // Found, and drawn on the screen.
        return seen.window != nullptr && seen.stopIcon;
      },
      timeoutMs);
  return seen;
}

bool CloseWithEnter(const MessageBoxSeen& box) {
  if (!WaitUntil([&] { return GetForegroundWindow() == box.window; })) return false;
  PressKey(VK_RETURN);
  return WaitUntil([&] { return !IsWindow(box.window); });
}

}  // namespace kestrova::test
