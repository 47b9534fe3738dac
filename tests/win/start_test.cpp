// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window as it opens, and as it closes.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "form/rows/rows.h"
#include "form/rows/version.h"
#include "form/rows/window.h"
#include "form/session/window_session.h"
#include "form/wording/catalogue.h"
#include "kestrova_process.h"
#include "win/wide_text.h"
#include "window_steps.h"

namespace kestrova::test {
namespace {

TEST(Start, ShowsTheStoredTextsWithTheFirstFieldSelected) {
  KestrovaProcess kestrova;
  EXPECT_EQ(TextOf(kestrova.Window()), WindowCaption());
  for (const Row& row : RowTable()) {
    if (row.kind == RowKind::Picture || row.kind == RowKind::Note) continue;  // a note says nothing at start
    SCOPED_TRACE(row.name);
    ASSERT_NE(kestrova.Control(row.name), nullptr);
    EXPECT_EQ(kestrova.Text(row.name), Say(row.text));  // in the language spoken
  }
  EXPECT_EQ(kestrova.Text(HingeName()), " 11.5 Ncm");
  EXPECT_EQ(kestrova.Text(ServoName()), "  5.4 Ncm");
  const std::string start = WindowSession::StartField().name;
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

// The program's file says what it is, in Explorer and to Windows: its
// version and name from the build, its icon at every size Windows asks
// for, and a manifest that makes it aware of each screen's density.
TEST(Start, CarriesItsVersionIconAndManifest) {
  const std::wstring exe = KestrovaExe();
  DWORD handle = 0;
  std::vector<char> version(GetFileVersionInfoSizeW(exe.c_str(), &handle));
  ASSERT_TRUE(GetFileVersionInfoW(exe.c_str(), 0, static_cast<DWORD>(version.size()), version.data()));
  for (const auto& [key, expected] :
       {std::pair{L"ProductName", kProductName}, std::pair{L"ProductVersion", kVersion}}) {
    wchar_t* value = nullptr;
    UINT length = 0;
    const std::wstring path = std::wstring(L"\\StringFileInfo\\040704b0\\") + key;
    ASSERT_TRUE(VerQueryValueW(version.data(), path.c_str(), reinterpret_cast<void**>(&value), &length));
    EXPECT_EQ(Utf8(value), expected);
  }

  HMODULE file =
      LoadLibraryExW(exe.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  ASSERT_NE(file, nullptr);
  HRSRC group = FindResourceW(file, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(14));  // RT_GROUP_ICON
  ASSERT_NE(group, nullptr);
  const auto* entries = static_cast<const BYTE*>(LockResource(LoadResource(file, group)));
  std::vector<int> sizes;
  const int count = entries[4] | (entries[5] << 8);
  for (int i = 0; i < count; ++i) {
    const int width = entries[6 + 14 * i];  // 0 stands for 256
    sizes.push_back(width == 0 ? 256 : width);
  }
  FreeLibrary(file);
  EXPECT_EQ(sizes, (std::vector<int>{16, 24, 32, 48, 256}));

  KestrovaProcess kestrova;
  EXPECT_EQ(GetAwarenessFromDpiAwarenessContext(GetWindowDpiAwarenessContext(kestrova.Window())),
            DPI_AWARENESS_PER_MONITOR_AWARE);
}

TEST(Start, ClosingTheWindowEndsTheProgramWithExitCodeZero) {
  KestrovaProcess kestrova;
  EXPECT_EQ(kestrova.Close(), 0u);
}

}  // namespace
}  // namespace kestrova::test
