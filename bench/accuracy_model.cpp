// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The model's side of the comparison with XFOIL (accuracy.sh): for each line
// "E eta Ca" on standard input (flap chord ratio, deflection in degrees, lift
// coefficient of the section) one line with the hinge-moment coefficient cH
// that HingeModel gives, to five decimals. cH is referred to the flap chord
// and is positive where the air pushes a surface deflected trailing edge
// down back up, as XFOIL's FMOM counts it.
//
// A surface of 1000 mm chord stands for the section: cH does not depend on
// the speed, the span or the linkage, so those are any sound values.

#include <array>
#include <charconv>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "calc/hinge_model.h"
#include "calc/number_text.h"

namespace {

std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  while (!line.empty()) {
    const std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string_view::npos) break;
    line.remove_prefix(start);
    const std::size_t end = line.find_first_of(" \t");
    words.push_back(line.substr(0, end));
    line.remove_prefix(end == std::string_view::npos ? line.size() : end);
  }
  return words;
}

// The core's own reader, so that a number reads here as it does in the window.
bool Read(std::string_view text, double& value) {
  const kestrova::ReadResult read = kestrova::ReadNumber(text);
  value = read.value;
  return read.errorPos == 0;
}

}  // namespace

int main() {
  constexpr double kChordMm = 1000;
  std::string line;
  while (std::getline(std::cin, line)) {
    const std::vector<std::string_view> words = Words(line);
    double E = 0, eta = 0, Ca = 0;
    if (words.size() != 3 || !Read(words[0], E) || !Read(words[1], eta) || !Read(words[2], Ca)) {
      std::cerr << "accuracy_model: expected \"E eta Ca\", got \"" << line << "\"\n";
      return 1;
    }
    const kestrova::HingeInputs in{
        .Vm = 10, .tF = kChordMm, .tK = E * kChordMm, .bK = kChordMm, .eta = eta, .Ca = Ca, .SH = 1, .RH = 1};
    const double cH = kestrova::HingeModel().compute(in).cH;
    std::array<char, 64> text{};
    const auto written =
        std::to_chars(text.data(), text.data() + text.size(), cH, std::chars_format::fixed, 5);
    std::cout << std::string_view(text.data(), written.ptr) << '\n';
  }
  return 0;
}
