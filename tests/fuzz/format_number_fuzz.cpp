// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Any double formats without crashing into at least five characters; a value
// below 2^53 formats into a text that reads back and formats the same again.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "calc/number_text.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size != sizeof(double)) return -1;  // not worth keeping in the corpus
  double value = 0;
  std::memcpy(&value, data, sizeof value);
  const std::string text = kestrova::FormatNumber(value);
  FUZZ_CHECK(text.size() >= 5);
  if (!std::isfinite(value) || std::fabs(value) >= 0x1p53) return 0;
  FUZZ_CHECK(text.find_first_not_of(" -0123456789.") == std::string::npos);
  const kestrova::ReadResult back = kestrova::ReadNumber(text);
  FUZZ_CHECK(back.errorPos == 0);
  FUZZ_CHECK(kestrova::FormatNumber(back.value) == text);
  return 0;
}
