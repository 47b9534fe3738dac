// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <windows.h>

namespace kestrova {

// The program: prepares the floating-point environment, names itself after
// its executable, shows the main window and runs the message loop until it
// closes. Reads no command line. Returns 0.
int RunKestrova(HINSTANCE instance, int showCommand);

}  // namespace kestrova
