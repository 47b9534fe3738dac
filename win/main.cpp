// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program: prepares the floating-point environment, names itself after
// its executable, shows the main window and runs the message loop until it
// closes. Reads no command line.

// clang-format off
#include <windows.h>
#include <commctrl.h>
// clang-format on

#include "calc/floating_point.h"
#include "win/main_window.h"
#include "win/show_error.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
  kestrova::PrepareFloatingPoint();
  const INITCOMMONCONTROLSEX controls = {sizeof(controls), ICC_STANDARD_CLASSES | ICC_BAR_CLASSES};
  InitCommonControlsEx(&controls);

  kestrova::TKestrova window(instance, kestrova::ApplicationTitle());
  window.Open(showCommand);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    // The dialog manager moves the focus with Tab and Shift+Tab, selecting
    // the whole text of the field it enters, and keeps Enter from the fields.
    if (IsDialogMessageW(window.Handle(), &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}
