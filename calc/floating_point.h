// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace kestrova {

// Sets the floating-point environment the calculation is defined in: round
// to nearest and, on x86, the 64-bit mantissa of the extended format, which
// a Windows thread does not start with. Faults stay masked: every step
// checks its own result. Every program calls it once, before its first
// recalculation.
void PrepareFloatingPoint();

}  // namespace kestrova
