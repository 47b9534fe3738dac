// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "win/app.h"

#include <commctrl.h>

#include "calc/floating_point.h"
#include "win/main_window.h"
#include "win/show_error.h"

namespace kestrova {

int RunKestrova(HINSTANCE instance, int showCommand) {
  PrepareFloatingPoint();
  const INITCOMMONCONTROLSEX controls = {sizeof(controls), ICC_STANDARD_CLASSES | ICC_BAR_CLASSES};
  InitCommonControlsEx(&controls);

  TKestrova window(instance, ApplicationTitle());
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

}  // namespace kestrova
