// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a screen reader (through Microsoft Active Accessibility) and the
// mouse's tooltips tell about a control of the program.

// clang-format off
#include <windows.h>
#include <ole2.h>
// clang-format on
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "kestrova_process.h"

namespace kestrova::test {

struct Accessible {
  std::string name, value;
  long role = 0;
};

// A control as Active Accessibility gives it. COM must be initialized.
Accessible AccessibleOf(HWND control);

// A test that asks Active Accessibility, with COM set up around it.
class AccessibleTest : public testing::Test {
 protected:
  void SetUp() override { CoInitialize(nullptr); }
  void TearDown() override { CoUninitialize(); }
};

// The tip that shows while the mouse rests on a control, once it is as
// wanted or after a while.
std::string ToolTipOver(const KestrovaProcess& kestrova, HWND control,
                        const std::function<bool(const std::string& tip)>& wanted);
inline std::string ToolTipOver(const KestrovaProcess& kestrova, HWND control, const std::string& expected) {
  return ToolTipOver(kestrova, control, [&](const std::string& tip) { return tip == expected; });
}

}  // namespace kestrova::test
