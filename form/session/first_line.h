// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

namespace kestrova {

// The text a single-line field takes from a pasted or dropped text:
// everything before its first line break (CR or LF), every other character
// as it stands. A cell copied from a spreadsheet ends in a line break, which
// a field would otherwise turn into a space, and "7.5 " reads as 75. Texts
// are UTF-8, in which CR and LF never occur inside a longer sequence.
[[nodiscard]] std::string_view FirstLine(std::string_view text);

}  // namespace kestrova
