// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Windows' message box, found among another process's windows by its
// caption and read control by control.

#include <windows.h>

#include <string>
#include <vector>

namespace kestrova::test {

struct MessageBoxSeen {
  HWND window = nullptr;
  std::string caption;  // UTF-8
  std::string text;
  bool stopIcon = false;
  std::vector<std::string> buttons;  // their texts, in order
  bool ownerDisabled = false;        // modal: its owner takes no input
};

// The message boxes that process shows now.
std::vector<MessageBoxSeen> MessageBoxes(DWORD processId);

// Waits up to timeoutMs for process to show a message box with that
// caption; returns it, or one with no window.
MessageBoxSeen WaitForMessageBox(DWORD processId, const std::string& caption, int timeoutMs = 10000);

// Presses Enter in the box and waits until it has gone; tells whether it has.
bool CloseWithEnter(const MessageBoxSeen& box);

}  // namespace kestrova::test
