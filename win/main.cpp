// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program: prepares the floating-point environment, names itself after
// its executable, speaks the user's language, shows the main window and runs
// the message loop until it closes. Reads no command line.

// clang-format off
#include <windows.h>
#include <commctrl.h>
// clang-format on

#include <string>
#include <vector>

#include "calc/floating_point.h"
#include "form/wording/catalogue.h"
#include "win/main_window.h"
#include "win/show_error.h"
#include "win/wide_text.h"

namespace {

// The user's display languages, most preferred first, as Windows' Settings
// order them (Time & language, Language): "en-GB", "de-DE" …, each ended by
// a nul, and the list by another.
std::vector<std::string> PreferredLanguages() {
  ULONG count = 0, size = 0;
  GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &size);
  std::wstring names(size, L'\0');
  GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, names.data(), &size);
  std::vector<std::string> languages;
  for (std::size_t at = 0; at < names.size() && names[at] != L'\0'; at = names.find(L'\0', at) + 1)
    languages.push_back(kestrova::Utf8(names.c_str() + at));
  return languages;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
  kestrova::PrepareFloatingPoint();
  kestrova::Speak(kestrova::LanguageFor(PreferredLanguages()));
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
