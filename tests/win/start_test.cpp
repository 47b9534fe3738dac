// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window as it opens, and as it closes.

#include <gtest/gtest.h>

#include <string>

#include "form/control_table.h"
#include "form/window.h"
#include "kestrova_process.h"
#include "win/wide_text.h"
#include "window_steps.h"

namespace kestrova::test {
namespace {

TEST(Start, ShowsTheStoredTextsWithTheFirstFieldSelected) {
  KestrovaProcess kestrova;
  EXPECT_EQ(TextOf(kestrova.Window()), WindowCaption());
  for (const ControlRow& row : ControlTable()) {
    if (row.kind == ControlKind::Picture) continue;
    SCOPED_TRACE(row.name);
    ASSERT_NE(kestrova.Control(row.name), nullptr);
    EXPECT_EQ(kestrova.Text(row.name), row.text);
  }
  EXPECT_EQ(kestrova.Text(HingeName()), " 11.5 Ncm");
  EXPECT_EQ(kestrova.Text(ServoName()), "  5.4 Ncm");
  const std::string start = StartField().name;
  EXPECT_EQ(kestrova.FocusedControl(), start);
  EXPECT_EQ(kestrova.Selection(start), std::make_pair(0, static_cast<int>(kestrova.Text(start).size())));
}

TEST(Start, OpensAtItsPlaceWithItsClientSizeAndAFrameToResize) {
  KestrovaProcess kestrova;
  RECT frame = {};
  GetWindowRect(kestrova.Window(), &frame);
  EXPECT_EQ(frame.left, kWindowLeft);
  EXPECT_EQ(frame.top, kWindowTop);
  RECT client = {};
  GetClientRect(kestrova.Window(), &client);
  EXPECT_EQ(client.right, kClientWidth);
  EXPECT_EQ(client.bottom, kClientHeight);
  const auto style = static_cast<DWORD>(GetWindowLongPtrW(kestrova.Window(), GWL_STYLE));
  EXPECT_EQ(style & WS_OVERLAPPEDWINDOW, static_cast<DWORD>(WS_OVERLAPPEDWINDOW));
}

TEST(Start, ClosingTheWindowEndsTheProgramWithExitCodeZero) {
  KestrovaProcess kestrova;
  EXPECT_EQ(kestrova.Close(), 0u);
}

}  // namespace
}  // namespace kestrova::test
