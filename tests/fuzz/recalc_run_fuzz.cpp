// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Any eight texts end in two result texts of at most 15 characters or in one
// of the three faults. One model lives across inputs, as in the program,
// since the hinge angle carries from one calculation to the next.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "calc/math_error.h"
#include "calc/recalc_run.h"
#include "form/rows/rows.h"
#include "fuzz_check.h"

namespace {

// Splits the input at its first seven newlines into the eight field texts,
// in the fields' order.
kestrova::InputTexts Split(std::string_view bytes) {
  kestrova::InputTexts texts;
  const auto fields = kestrova::FieldTable();
  std::size_t i = 0;
  for (std::size_t end; i + 1 < fields.size() && (end = bytes.find('\n')) != std::string_view::npos; ++i) {
    texts.*fields[i].text = bytes.substr(0, end);
    bytes.remove_prefix(end + 1);
  }
  texts.*fields[i].text = bytes;
  return texts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static kestrova::HingeModel model;
  const kestrova::InputTexts texts = Split(std::string_view(reinterpret_cast<const char*>(data), size));
  try {
    const kestrova::RecalcResult r = kestrova::RecalcRun(model, texts);
    FUZZ_CHECK(r.hinge.size() <= kestrova::kResultTextMax);
    FUZZ_CHECK(r.servo.size() <= kestrova::kResultTextMax);
    FUZZ_CHECK((r.hinge == kestrova::kInputErrorText) == r.values.inputError);
    FUZZ_CHECK((r.servo == kestrova::kInputErrorText) == r.values.inputError);
  } catch (const kestrova::EMathError&) {
  }
  return 0;
}
