// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

namespace kestrova {

// The window's tooltips: a tip of several lines for each control that has
// one, shown by one tooltip control. That control is made when the mouse
// first comes to the window: the window opens without waiting for it.
class ToolTips {
 public:
  explicit ToolTips(HWND window) : window_(window) {}

  // Gives control its tip, or a new text for the tip it has. Texts are UTF-8.
  void Set(HWND control, std::string_view text);
  // The widest a tip grows before it wraps, for the screen's density.
  void Scale(UINT dpi);
  // Makes the tooltip control with every tip, if it is not made yet.
  void Prepare();

 private:
  struct Tool {
    HWND control;
    std::wstring text;
  };
  void Send(UINT message, Tool& tool) const;

  HWND window_;
  HWND tips_ = nullptr;
  UINT dpi_ = USER_DEFAULT_SCREEN_DPI;
  std::vector<Tool> tools_;
};

}  // namespace kestrova
