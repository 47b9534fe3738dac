// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Real keyboard input, as Windows' own input queue delivers it to the
// active window (SendInput).

#include <windows.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace kestrova::test {

// Keys gathered to go out in one SendInput call: all of them are in the
// program's queue before it takes the first, as a fast typist's rollover
// or an automation tool sends them.
class Keys {
 public:
  // Presses and releases key, with the modifiers held down around it.
  Keys& Press(WORD key, std::initializer_list<WORD> modifiers = {});
  // Each character of text as its own key press.
  Keys& Type(std::wstring_view text);
  void Send() const;

 private:
  std::vector<INPUT> inputs_;
};

// Presses and releases key, with the modifiers held down around it.
void PressKey(WORD key, std::initializer_list<WORD> modifiers = {});

// Types each character of text as its own key press, each sent on its own.
void Type(std::wstring_view text);

// Puts text (UTF-8) on the clipboard, as a text of Windows' own.
void SetClipboardText(std::string_view text);

}  // namespace kestrova::test
