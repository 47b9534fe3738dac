// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The window's texts are UTF-8 in form/ and in the core, UTF-16 in Windows'
// wide API: the two conversions, and a window's text in either.

#include <windows.h>

#include <string>
#include <string_view>

namespace kestrova {

std::wstring Wide(std::string_view utf8);
std::string Utf8(std::wstring_view wide);

std::wstring WindowText(HWND window);

}  // namespace kestrova
