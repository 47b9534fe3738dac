// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <windows.h>

#include <string_view>
#include <vector>

namespace kestrova {

// The window's tooltips: one tooltip control, and a tip of several lines
// for each control that has one.
class ToolTips {
 public:
  explicit ToolTips(HWND window);

  // Gives control its tip, or a new text for the tip it has. Texts are UTF-8.
  void Set(HWND control, std::string_view text);
  // The widest a tip grows before it wraps, for the screen's density.
  void Scale(UINT dpi);

 private:
  HWND window_;
  HWND tips_;
  std::vector<HWND> tools_;  // the controls that have a tip
};

}  // namespace kestrova
