// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "corpus.h"

#include <array>
#include <cstddef>

namespace kestrova::parity {
namespace {

constexpr char kHex[] = "0123456789ABCDEF";
constexpr std::size_t kFields = 8;

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// SplitMix64: the same numbers from the same seed on every machine.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
  int Between(int low, int high) { return low + Below(high - low + 1); }
  bool OneIn(int n) { return Below(n) == 0; }

 private:
  std::uint64_t state_;
};

std::string Digits(int n) {
  std::string out;
  const bool negative = n < 0;
  for (int rest = negative ? -n : n; out.empty() || rest != 0; rest /= 10) {
    out.push_back(static_cast<char>('0' + rest % 10));
  }
  if (negative) out.push_back('-');
  return {out.rbegin(), out.rend()};
}

// A whole number in [low, high], now and then with one or two decimals.
std::string Value(Random& r, int low, int high) {
  std::string text = Digits(r.Between(low, high));
  if (r.OneIn(3)) text.append(".").append(Digits(r.Below(10)));
  if (r.OneIn(8)) text.append(Digits(r.Below(10)));
  return text;
}

// What a modeller types into each field, in the fields' order.
std::string Realistic(Random& r, std::size_t field) {
  switch (field) {
    case 0:
      return Value(r, 5, 80);  // speed, m/s
    case 1:
      return Value(r, 40, 400);  // total chord, mm
    case 2:
      return Value(r, 5, 150);  // control-surface chord: now and then above the total chord
    case 3:
      return Value(r, 50, 1500);  // span
    case 4:
      return Value(r, -40, 40);  // deflection, degrees
    case 5:
      return std::string(r.OneIn(4) ? "1." : "0.")
          .append(Digits(r.Below(100) + 100).substr(1));  // lift coefficient
    case 6:
      return Value(r, 4, 30);  // servo arm
    default:
      return Value(r, 6, 40);  // control horn
  }
}

// Values at the edge of the arithmetic: zeros, signs, huge and tiny magnitudes.
std::string Extreme(Random& r) {
  static constexpr std::array<const char*, 16> kTexts = {"0",
                                                         "-0",
                                                         "1e20",
                                                         "1e-20",
                                                         "1e200",
                                                         "1e-300",
                                                         "1.7976931348623157e308",
                                                         "1e308",
                                                         "4.9e-324",
                                                         "-1",
                                                         "1e154",
                                                         "1e-154",
                                                         "123456789012345678901234567890",
                                                         "0.000001",
                                                         "1e15",
                                                         "-1e20"};
  if (r.OneIn(3)) return Digits(r.Between(1, 9)).append("e").append(Digits(r.Between(-340, 340)));
  return kTexts[static_cast<std::size_t>(r.Below(static_cast<int>(kTexts.size())))];
}

// Texts that are not numbers, or barely: the reader's partial values.
std::string Arbitrary(Random& r) {
  static constexpr std::array<const char*, 24> kTexts = {
      "",     " ",   "+",   "-",   ".",     "-.",  "E5",  "e",     "2e",  "1.5e",      "0,5",      "12,5",
      "7.5 ", "39 ", " 39", "-3a", "1.25x", "1e+", "--1", "1.2.3", "\t5", "5\xC3\xA4", "\xC2\xB0", "1e5x"};
  switch (r.Below(4)) {
    case 0: {  // any bytes
      std::string text;
      for (int i = 0, n = r.Below(12); i < n; ++i) text += static_cast<char>(r.Below(256));
      return text;
    }
    case 1:  // a long run of digits
      return std::string(static_cast<std::size_t>(r.Between(20, 400)), static_cast<char>('0' + r.Below(10)));
    case 2:  // a number with a far exponent
      return Digits(r.Between(0, 99999))
          .append(r.OneIn(2) ? "." : "")
          .append(Digits(r.Below(100)))
          .append("e")
          .append(Digits(r.Between(-6000, 6000)));
    default:
      return kTexts[static_cast<std::size_t>(r.Below(static_cast<int>(kTexts.size())))];
  }
}

}  // namespace

std::string Escape(std::string_view text) {
  std::string out;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F && c != '\\') {
      out += c;
    } else {
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    }
  }
  return out;
}

std::vector<std::string> SplitLine(std::string_view line) {
  std::vector<std::string> fields(1);
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '\t') {
      fields.emplace_back();
    } else if (line[i] == '\\' && i + 3 < line.size() && line[i + 1] == 'x' && HexValue(line[i + 2]) >= 0 &&
               HexValue(line[i + 3]) >= 0) {
      fields.back() += static_cast<char>(HexValue(line[i + 2]) * 16 + HexValue(line[i + 3]));
      i += 3;
    } else {
      fields.back() += line[i];
    }
  }
  return fields;
}

std::string MakeCorpus(int runs, std::uint64_t seed) {
  Random r(seed);
  std::string corpus;
  std::array<std::string, kFields> texts;
  for (int written = 0; written < runs;) {
    // A fresh model with a modeller's values, then a run of changes.
    for (std::size_t f = 0; f < kFields; ++f) texts[f] = Realistic(r, f);
    for (int step = 0, length = r.Between(1, 12); step < length && written < runs; ++step, ++written) {
      if (step > 0) {
        for (int changes = r.OneIn(4) ? r.Between(2, 3) : 1; changes > 0; --changes) {
          const auto f = static_cast<std::size_t>(r.Below(static_cast<int>(kFields)));
          const int kind = r.Below(10);
          texts[f] = kind < 7 ? Realistic(r, f) : kind < 9 ? Arbitrary(r) : Extreme(r);
        }
      }
      corpus += step == 0 ? "+" : "=";
      for (const std::string& text : texts) corpus.append("\t").append(Escape(text));
      corpus += "\n";
    }
  }
  return corpus;
}

}  // namespace kestrova::parity
