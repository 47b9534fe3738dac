// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form/session/first_line.h"

#include <gtest/gtest.h>

#include <string>

#include "form/examples/examples.h"

namespace kestrova {
namespace {

TEST(FirstLine, KeepsEverythingBeforeTheFirstLineBreak) {
  for (const FirstLineExample& example : kFirstLineExamples) {
    SCOPED_TRACE(std::string(example.pasted));
    EXPECT_EQ(FirstLine(example.pasted), example.kept);
  }
  // A break first leaves nothing; any other character stands, UTF-8 included.
  EXPECT_EQ(FirstLine("\n7.5"), "");
  EXPECT_EQ(FirstLine("a\tb\vc"), "a\tb\vc");
  EXPECT_EQ(FirstLine("12°\r\n3"), "12°");
  EXPECT_EQ(FirstLine(""), "");
}

}  // namespace
}  // namespace kestrova
