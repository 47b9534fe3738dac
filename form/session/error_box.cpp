// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form/session/error_box.h"

#include <cstddef>

#include "form/wording/catalogue.h"

namespace kestrova {
namespace {

// The length of the UTF-8 sequence that begins with lead (1 for a stray
// continuation byte, which is then taken as it stands).
std::size_t SequenceLength(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

// Lowers ASCII and Latin-1 capitals in place: "A"-"Z", and "À"-"Þ" but "×",
// which in UTF-8 are 0xC3 0x80-0x9E.
void LowerLatin1(std::string& text, std::size_t from) {
  for (std::size_t i = from; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 'A' && c <= 'Z') {
      text[i] = static_cast<char>(c + 0x20);
    } else if (c == 0xC3 && i + 1 < text.size()) {
      const auto next = static_cast<unsigned char>(text[i + 1]);
      if (next >= 0x80 && next <= 0x9E && next != 0x97) text[i + 1] = static_cast<char>(next + 0x20);
      ++i;
    }
  }
}

}  // namespace

std::string AppTitle(std::string_view executablePath) {
  const std::size_t slash = executablePath.find_last_of("/\\");
  std::string_view fileName =
      slash == std::string_view::npos ? executablePath : executablePath.substr(slash + 1);
  std::string stem(fileName.substr(0, fileName.find('.')));
  if (stem.empty()) return stem;
  LowerLatin1(stem, SequenceLength(static_cast<unsigned char>(stem[0])));
  return stem;
}

std::string ErrorBoxText(std::string_view message) {
  // A character beyond ASCII ends in a byte above 0x7F in UTF-8, so its last
  // byte sorts after "." just as the character does.
  if (message.empty() || static_cast<unsigned char>(message.back()) <= '.') return std::string(message);
  return std::string(message) + '.';
}

std::string FaultBoxText(MathFault kind) {
  switch (kind) {
    case MathFault::ZeroDivide:
      return ErrorBoxText(Say(EZeroDivide().what()));
    case MathFault::InvalidOp:
      return ErrorBoxText(Say(EInvalidOp().what()));
    case MathFault::Overflow:
      break;
  }
  return ErrorBoxText(Say(EOverflow().what()));
}

}  // namespace kestrova
