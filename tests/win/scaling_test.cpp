// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

// On a screen of 150 % and 200 %, every control grows and stays on its
// place in the diagram, in every language the window speaks.

#include <gtest/gtest.h>

#include "form/rows/rows.h"
#include "form/rows/window.h"
#include "kestrova_process.h"
#include "screen.h"
#include "win/scale.h"

namespace kestrova::test {
namespace {

// The screen's density for the programs started while it lives (Wine takes
// it from the user's settings at each program's start).
class ScreenDensity {
 public:
  explicit ScreenDensity(DWORD dpi) { Set(dpi); }
  ~ScreenDensity() { Set(kDesignDpi); }

 private:
  static void Set(DWORD dpi) {
    RegSetKeyValueW(HKEY_CURRENT_USER, L"Control Panel\\Desktop", L"LogPixels", REG_DWORD, &dpi, sizeof(dpi));
  }
};

RECT PlaceInClient(HWND control) {
  RECT place = {};
  GetWindowRect(control, &place);
  MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&place), 2);
  return place;
}

class Scaling : public testing::TestWithParam<UINT> {};

TEST_P(Scaling, EveryControlKeepsItsPlaceAtTheScreensDensity) {
  const UINT dpi = GetParam();
  ScreenDensity density(dpi);
  KestrovaProcess kestrova;
  RECT client = {};
  GetClientRect(kestrova.Window(), &client);
  EXPECT_EQ(client.right, Scaled(kClientWidth, dpi));
  EXPECT_EQ(client.bottom, Scaled(kClientHeight, dpi));
  RECT frame = {};
  GetWindowRect(kestrova.Window(), &frame);
  EXPECT_EQ(frame.left, kWindowLeft);  // in screen pixels, at every density
  EXPECT_EQ(frame.top, kWindowTop);
  for (const Row& row : RowTable()) {
    if (row.kind == RowKind::Picture || row.kind == RowKind::Note) continue;  // a note says nothing at start
    SCOPED_TRACE(row.name);
    const RECT expected = Scaled(row.geometry, dpi);
    const RECT place = PlaceInClient(kestrova.Control(row.name));
    EXPECT_EQ(place.left, expected.left);
    EXPECT_EQ(place.top, expected.top);
    EXPECT_EQ(place.bottom, expected.bottom);
    // A label is as wide as its text in the window's font, nothing cut in
    // any language; a field as the design has it.
    if (row.kind == RowKind::Edit) {
      EXPECT_EQ(place.right, expected.right);
    }
    if (row.kind == RowKind::Label) {
      EXPECT_GT(place.right - place.left, (expected.right - expected.left) / 2);
      EXPECT_LT(place.right - place.left, (expected.right - expected.left) * 2);
      EXPECT_EQ(place.right - place.left, TextWidth(kestrova.Text(row.name), row.font, dpi));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Densities, Scaling, testing::Values(96u, 144u, 192u),
                         [](const auto& info) { return std::to_string(info.param * 100 / 96) + "percent"; });

}  // namespace
}  // namespace kestrova::test
