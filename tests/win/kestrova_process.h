// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// kestrova.exe as a test sees it from outside: started as a process of its
// own, its window and controls found by class and by the design's names,
// read with window messages, as a screen reader or an automation tool
// would.
//
// A run of the tests speaks the language of the locale it runs in, the one
// LC_ALL names (CMakeLists.txt sets it for each run), and expects the texts
// its own sessions say in it: Wine gives every program of the run, the
// program under test too, the user's preferred UI language from that
// locale, even where the machine has no such locale installed (LANG and
// LC_MESSAGES count only where it has one; with none, or "C", Wine says
// en-US).

#include <windows.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace kestrova::test {

// The program under test: KESTROVA_EXE from the environment (a Unix path
// is taken on Wine's drive Z:).
std::wstring KestrovaExe();

// The text of a window of another process, UTF-8.
std::string TextOf(HWND window);

// The caption of the program's error boxes: AppTitle of its file name.
std::string BoxCaption(const std::wstring& exe);

// Waits up to timeoutMs for condition, polling; tells whether it came true.
bool WaitUntil(const std::function<bool()>& condition, int timeoutMs = 5000);

class KestrovaProcess {
 public:
  // Starts the program, with the mouse off its window, and waits until its
  // window is shown and active.
  explicit KestrovaProcess(const std::wstring& exe = KestrovaExe());
  // Closes the window if it is still open, and ends the process.
  ~KestrovaProcess();
  KestrovaProcess(const KestrovaProcess&) = delete;
  KestrovaProcess& operator=(const KestrovaProcess&) = delete;

  DWORD ProcessId() const { return process_.dwProcessId; }
  HWND Window() const { return window_; }
  HWND Control(std::string_view name) const;
  // A control's text, UTF-8, read with WM_GETTEXT.
  std::string Text(std::string_view name) const;
  // The design's name of the control that has the keyboard focus, or "".
  std::string FocusedControl() const;
  // A field's selection, start and end.
  std::pair<int, int> Selection(std::string_view name) const;
  // Closes the window as its close box does; returns the exit code.
  DWORD Close();

 private:
  PROCESS_INFORMATION process_ = {};
  HWND window_ = nullptr;
};

}  // namespace kestrova::test
