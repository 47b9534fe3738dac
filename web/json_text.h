// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// JSON for the page's JSON.parse (the core's answers, the exported window),
// written value after value, each after the comma it needs; texts stay UTF-8,
// quotes, backslashes and control characters escaped. Example:
// JsonText().Open('{').Key("row").Number(1).Close('}') -> {"row":1}

#include <charconv>
#include <string>
#include <string_view>

namespace kestrova {

class JsonText {
 public:
  JsonText& Open(char bracket) {  // '{' or '['
    Raw({&bracket, 1});
    comma_ = false;
    return *this;
  }
  JsonText& Close(char bracket) {  // '}' or ']'
    text_ += bracket;
    comma_ = true;
    return *this;
  }
  // A member's name; its value comes next.
  JsonText& Key(std::string_view name) {
    String(name);
    text_ += ':';
    comma_ = false;
    return *this;
  }
  JsonText& String(std::string_view text) {
    constexpr char kHex[] = "0123456789abcdef";
    Raw("\"");
    for (const char c : text) {
      const auto byte = static_cast<unsigned char>(c);
      if (c == '"' || c == '\\') text_ += '\\';
      if (byte >= 0x20) text_ += c;
      if (byte < 0x20) text_ += {'\\', 'u', '0', '0', kHex[byte / 16], kHex[byte % 16]};
    }
    text_ += '"';
    return *this;
  }
  template <typename Integer>
  JsonText& Number(Integer number) {
    char digits[24];
    const char* end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    return Raw(std::string_view(digits, static_cast<std::size_t>(end - digits)));
  }
  JsonText& Flag(bool yes) { return Raw(yes ? "true" : "false"); }
  JsonText& StringOrNull(const char* text) { return text != nullptr ? String(text) : Raw("null"); }

  [[nodiscard]] const std::string& Text() const { return text_; }

 private:
  void Next() {
    if (comma_) text_ += ',';
    comma_ = true;
  }
  JsonText& Raw(std::string_view value) {
    Next();
    text_ += value;
    return *this;
  }

  std::string text_;
  bool comma_ = false;  // whether the next value follows another
};

}  // namespace kestrova
