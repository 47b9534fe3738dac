// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The parity corpus: lines of eight field texts, written and read with the
// same escapes on every target, and made from a seed with integer arithmetic
// only, so that any machine makes the same corpus.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kestrova::parity {

// Bytes other than printable ASCII, and the backslash, as "\xHH".
std::string Escape(std::string_view text);

// A corpus line's tab-separated fields, unescaped.
std::vector<std::string> SplitLine(std::string_view line);

// A corpus of about `runs` lines from `seed`: runs of one model, each
// starting from a modeller's values and changing a field or three at a time,
// to other realistic values, to values at the edge of the arithmetic, and to
// arbitrary texts.
std::string MakeCorpus(int runs, std::uint64_t seed);

}  // namespace kestrova::parity
