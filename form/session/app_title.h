// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace kestrova {

// The application's title from its executable's path (or a page's): the
// file name without its folders, which end at a "/" or, on Windows, a "\",
// cut at its first ".", every character after the first in lower case and
// the first as it stands. Texts are UTF-8; lower case is that of the
// Latin-1 letters, as the program's code page knows them.
//
// Examples:
//   "CALCULATOR.EXE"            -> "Calculator"
//   "my.tool.exe"               -> "my"
//   "/usr/bin/kestrova"         -> "kestrova"
//   "C:\\Kestrova\\KESTROVA.EXE" -> "Kestrova"
//   "/tmp/ÜBER.bin"             -> "Über"
[[nodiscard]] std::string AppTitle(std::string_view executablePath);

}  // namespace kestrova
