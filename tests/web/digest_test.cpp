// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "digest.h"

#include <gtest/gtest.h>

#include <string>

namespace kestrova {
namespace {

// The digests of FIPS 180-4's examples and of the empty text, in Base64 as
// a content policy names them; and RFC 4648's Base64 examples, padding and
// all.
TEST(Digest, GivesTheStandardsExamples) {
  struct Row {
    std::string data;
    const char* base64;
  };
  const Row digests[] = {
      {"", "47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU="},
      {"abc", "ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0="},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "JI1qYdIGOLjlwCaTDD5gOaM85Flk/yFn9uzt1BnbBsE="},
      {std::string(1000000, 'a'), "zcduXJkU+5KBocfihNc+Z/GAmkiklyAOBG05zMcRLNA="},
  };
  for (const Row& row : digests) {
    SCOPED_TRACE(row.data.substr(0, 20));
    EXPECT_EQ(Base64(Sha256(row.data)), row.base64);
  }
  const std::pair<const char*, const char*> base64[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
  };
  for (const auto& [data, text] : base64) EXPECT_EQ(Base64(data), text);
}

}  // namespace
}  // namespace kestrova
