// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts two Windows programs by turns, RUNS times each, and reports how
// long each took from its start until its first top-level window was
// shown; then the medians and their ratio. Runs inside Wine (or Windows).
//
//   win_launch_timer RUNS PROGRAM BASELINE

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Search {
  DWORD processId;
  bool shown;
};

BOOL CALLBACK FindShownWindow(HWND window, LPARAM lParam) {
  auto* search = reinterpret_cast<Search*>(lParam);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner != search->processId || !IsWindowVisible(window) || GetWindow(window, GW_OWNER) != nullptr)
    return TRUE;
  search->shown = true;
  return FALSE;
}

// Milliseconds from CreateProcess to the first shown top-level window.
double TimeToWindow(const std::wstring& program) {
  STARTUPINFOW startup = {};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION process = {};
  LARGE_INTEGER frequency, start, now;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&start);
  if (!CreateProcessW(program.c_str(), nullptr, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &process)) {
    std::fprintf(stderr, "cannot start %ls\n", program.c_str());
    std::exit(2);
  }
  Search search = {process.dwProcessId, false};
  for (;;) {
    EnumWindows(FindShownWindow, reinterpret_cast<LPARAM>(&search));
    if (search.shown) break;
    Sleep(0);
  }
  QueryPerformanceCounter(&now);
  TerminateProcess(process.hProcess, 0);
  WaitForSingleObject(process.hProcess, INFINITE);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return 1000.0 * static_cast<double>(now.QuadPart - start.QuadPart) /
         static_cast<double>(frequency.QuadPart);
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: win_launch_timer RUNS PROGRAM BASELINE\n");
    return 2;
  }
  const int runs = std::max(1, _wtoi(argv[1]));
  std::vector<double> program, baseline;
  TimeToWindow(argv[2]);  // once each before counting: Wine loads its own DLLs from disk the first time
  TimeToWindow(argv[3]);
  for (int i = 0; i < runs; ++i) {
    program.push_back(TimeToWindow(argv[2]));
    baseline.push_back(TimeToWindow(argv[3]));
  }
  const double a = Median(program), b = Median(baseline);
  std::printf("%.1f %.1f %.3f\n", a, b, a / b);
  return 0;
}
