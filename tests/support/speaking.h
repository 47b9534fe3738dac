// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A test that speaks a language for as long as a Speaking lives, which then
// speaks the language spoken before: the next test finds German again.

#include "form/wording/catalogue.h"

namespace kestrova::test {

class Speaking {
 public:
  explicit Speaking(Language language) : before_(Spoken()) { Speak(language); }
  ~Speaking() { Speak(before_); }
  Speaking(const Speaking&) = delete;
  Speaking& operator=(const Speaking&) = delete;

 private:
  Language before_;
};

}  // namespace kestrova::test
