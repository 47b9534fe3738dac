// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/floating_point.h"

#include <cfenv>

namespace kestrova {

void PrepareFloatingPoint() {
  std::fesetround(FE_TONEAREST);
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
  // The x87 control word's precision field (bits 8 and 9): 3 is the 64-bit
  // mantissa. The same two instructions on Linux and on Windows, where the C
  // libraries offer no common call for it.
  unsigned short word = 0;
  __asm__ volatile("fnstcw %0" : "=m"(word));
  word = static_cast<unsigned short>(word | 0x300);
  __asm__ volatile("fldcw %0" : : "m"(word));
#endif
}

}  // namespace kestrova
