// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The error box's two rules: its caption, the application's title, and its
// text.

#include <string>
#include <string_view>

#include "calc/math_error.h"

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

// The text of the error box for a fault's message (UTF-8): a "." is
// appended when the message is not empty and its last character sorts after
// "." (code above 46); a message ending in ".", a space or another character
// at or below "." is left as it is.
//
// Examples:
//   "Gleitkommaüberlauf" -> "Gleitkommaüberlauf."
//   "Fertig."            -> "Fertig."
//   "Halt "              -> "Halt "
[[nodiscard]] std::string ErrorBoxText(std::string_view message);

// The text of the error box for a fault of that kind: ErrorBoxText of its
// message in the language spoken.
[[nodiscard]] std::string FaultBoxText(MathFault kind);

}  // namespace kestrova
