// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Holds the Wine session's desktop open for the whole test run. Wine closes
// a desktop one second after the last program on it has ended, and a
// program started just then may find it closing and fail to start at all;
// between two tests that gap comes now and then. A program that stays on
// the desktop, with a message-only window that no test sees, keeps it.
// Ends with the session's Wine server.

#include <windows.h>

int main() {
  const HWND window =
      CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, GetModuleHandleW(nullptr), nullptr);
  if (window == nullptr) return 1;
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
  return 0;
}
