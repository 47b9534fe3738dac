// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

// For the screenshots: starts kestrova.exe, types each FIELD=TEXT of its
// command line into its field as a user would, and leaves the window so
// until this program is ended. Prints "typed" once the window shows it.

#include <cstdio>
#include <string_view>

#include "kestrova_process.h"
#include "screen.h"
#include "window_steps.h"

int main(int argc, char** argv) {
  using namespace kestrova::test;
  KestrovaProcess kestrova;
  for (int i = 1; i < argc; ++i) {
    const std::string_view change = argv[i];
    const std::size_t equals = change.find('=');
    if (equals == std::string_view::npos) return 2;
    TypeOver(kestrova, change.substr(0, equals), change.substr(equals + 1));
  }
  if (!WaitUntilDrawn(kestrova)) return 1;
  std::puts("typed");
  std::fflush(stdout);
  Sleep(INFINITE);
}
