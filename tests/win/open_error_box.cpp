// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

// For the screenshots: starts kestrova.exe, empties the total chord as a
// user would, and leaves the window with its error box open until this
// program is ended. Prints "box" once the box is on the screen.

#include <cstdio>

#include "kestrova_process.h"
#include "message_box.h"
#include "window_steps.h"

int main() {
  using namespace kestrova::test;
  KestrovaProcess kestrova;
  TypeOver(kestrova, "TTF", "");
  if (WaitForMessageBox(kestrova.ProcessId(), BoxCaption(KestrovaExe())).window == nullptr) return 1;
  std::puts("box");
  std::fflush(stdout);
  Sleep(INFINITE);
}
