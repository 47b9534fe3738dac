// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "kestrova_process.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "form/session/error_box.h"
#include "form/wording/catalogue.h"
#include "support/rows_by_name.h"
#include "win/main_window.h"
#include "win/wide_text.h"

namespace kestrova::test {
namespace {

[[maybe_unused]] const bool kSpeaksItsLocalesLanguage = [] {
  const char* locale = std::getenv("LC_ALL");
  Speak(LanguageFor(std::vector<std::string>{locale != nullptr ? locale : ""}));
  return true;
}();

struct Search {
  DWORD processId;
  HWND found;
};

BOOL CALLBACK FindMainWindow(HWND window, LPARAM lParam) {
  auto* search = reinterpret_cast<Search*>(lParam);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  wchar_t className[64] = {};
  GetClassNameW(window, className, 64);
  if (owner != search->processId || std::wstring_view(className) != TKestrova::kClassName) return TRUE;
  search->found = window;
  return FALSE;
}

}  // namespace

std::string TextOf(HWND window) {
  // Another process's control answers WM_GETTEXT only when asked directly.
  const auto length = static_cast<std::size_t>(SendMessageW(window, WM_GETTEXTLENGTH, 0, 0));
  std::wstring text(length + 1, L'\0');
  text.resize(static_cast<std::size_t>(
      SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()))));
  return Utf8(text);
}

std::wstring KestrovaExe() {
  const char* path = std::getenv("KESTROVA_EXE");
  if (path == nullptr) throw std::runtime_error("KESTROVA_EXE names no program");
  std::wstring exe = Wide(path);
  if (!exe.empty() && exe[0] == L'/') exe = L"Z:" + exe;
  for (wchar_t& c : exe) c = c == L'/' ? L'\\' : c;
  return exe;
}

std::string BoxCaption(const std::wstring& exe) { return AppTitle(Utf8(exe)); }

bool WaitUntil(const std::function<bool()>& condition, int timeoutMs) {
  const ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(timeoutMs);
  for (;;) {
    if (condition()) return true;
    if (GetTickCount64() > end) return false;
    Sleep(10);
  }
}

KestrovaProcess::KestrovaProcess(const std::wstring& exe) {
  // The mouse in the screen's far corner, off the window: an earlier test
  // may have left it over a control, whose tip would then come and go over
  // what this one reads off the screen.
  SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1);
  STARTUPINFOW startup = {};
  startup.cb = sizeof(startup);
  // Wine may refuse, for a moment, to start a program file just written
  // (a renamed copy): it starts once the file is there for it.
  DWORD refused = 0;
  const bool started = WaitUntil([&] {
    if (CreateProcessW(exe.c_str(), nullptr, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process_))
      return true;
    refused = GetLastError();
    return false;
  });
  if (!started) throw std::runtime_error("cannot start " + Utf8(exe) + " (error " + std::to_string(refused) + ")");
  // Shown, active, and the focus in a field: only then does a key reach
  // the field it is meant for.
  Search search = {process_.dwProcessId, nullptr};
  const bool shown = WaitUntil([&] {
    EnumWindows(FindMainWindow, reinterpret_cast<LPARAM>(&search));
    window_ = search.found;
    return window_ != nullptr && IsWindowVisible(window_) && GetForegroundWindow() == window_ &&
           !FocusedControl().empty();
  });
  if (!shown) throw std::runtime_error("no active window of " + Utf8(exe));
}

KestrovaProcess::~KestrovaProcess() {
  if (process_.hProcess == nullptr) return;
  if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
    PostMessageW(window_, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(process_.hProcess, 5000) != WAIT_OBJECT_0) TerminateProcess(process_.hProcess, 1);
  }
  CloseHandle(process_.hThread);
  CloseHandle(process_.hProcess);
}

HWND KestrovaProcess::Control(std::string_view name) const {
  return GetDlgItem(window_, ControlId(*FindRow(name)));
}

std::string KestrovaProcess::Text(std::string_view name) const { return TextOf(Control(name)); }

std::string KestrovaProcess::FocusedControl() const {
  GUITHREADINFO info = {};
  info.cbSize = sizeof(info);
  GetGUIThreadInfo(process_.dwThreadId, &info);
  if (info.hwndFocus == nullptr || GetParent(info.hwndFocus) != window_) return "";
  const Row* row = RowOfControl(GetDlgCtrlID(info.hwndFocus));
  return row == nullptr ? "" : row->name;
}

std::pair<int, int> KestrovaProcess::Selection(std::string_view name) const {
  const auto both = static_cast<DWORD>(SendMessageW(Control(name), EM_GETSEL, 0, 0));
  return {LOWORD(both), HIWORD(both)};
}

DWORD KestrovaProcess::Close() {
  PostMessageW(window_, WM_CLOSE, 0, 0);
  DWORD code = STILL_ACTIVE;
  if (WaitForSingleObject(process_.hProcess, 5000) == WAIT_OBJECT_0)
    GetExitCodeProcess(process_.hProcess, &code);
  return code;
}

}  // namespace kestrova::test
