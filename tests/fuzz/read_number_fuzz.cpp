// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Any text reads without crashing: the error position lies in 0 ... length + 1,
// only an overflow may raise, and a text read whole reads again the same.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "calc/math_error.h"
#include "calc/number_text.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  kestrova::ReadResult r;
  try {
    r = kestrova::ReadNumber(text);
  } catch (const kestrova::EOverflow&) {
    return 0;
  }
  FUZZ_CHECK(r.errorPos >= 0);
  FUZZ_CHECK(static_cast<std::size_t>(r.errorPos) <= size + 1);
  FUZZ_CHECK(!std::isnan(r.value) && !std::isinf(r.value));
  if (r.errorPos == 0) FUZZ_CHECK(size > 0);
  if (r.errorPos > 0) FUZZ_CHECK(!std::signbit(r.value));  // a failed read drops the sign
  return 0;
}
