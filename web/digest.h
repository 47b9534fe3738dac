// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the page generator needs to name bytes: their SHA-256 (for the
// content policy, which lets an inline style run by its hash) and Base64.

#include <string>
#include <string_view>

namespace kestrova {

// The 32 bytes of the SHA-256 digest of data (FIPS 180-4).
// Example: "abc" -> ba 78 16 bf … f2 00 15 ad
[[nodiscard]] std::string Sha256(std::string_view data);

// data in Base64 with padding (RFC 4648).
// Example: "Man" -> "TWFu", "M" -> "TQ=="
[[nodiscard]] std::string Base64(std::string_view data);

}  // namespace kestrova
