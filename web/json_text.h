// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// JSON as the page's scripts read it with JSON.parse: the core's answers
// and the window exported for the page's build. Written value after value,
// each after the comma it needs. Texts are UTF-8 and stay so: quotes,
// backslashes and control characters escaped, every other byte as it
// stands.
//
// Example: JsonText().Open('{').Key("row").Number(1).Key("text").String("„0,5“").Close('}')
//          -> {"row":1,"text":"„0,5“"}

#include <charconv>
#include <string>
#include <string_view>

namespace kestrova {

class JsonText {
 public:
  JsonText& Open(char bracket) {  // '{' or '['
    Next();
    text_ += bracket;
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
  JsonText& String(std::string_view text);
  JsonText& Number(long long number) {
    char digits[24];
    const char* end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    return Raw(std::string_view(digits, static_cast<std::size_t>(end - digits)));
  }
  JsonText& Flag(bool yes) { return Raw(yes ? "true" : "false"); }
  JsonText& Null() { return Raw("null"); }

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

inline JsonText& JsonText::String(std::string_view text) {
  constexpr char kHex[] = "0123456789abcdef";
  Next();
  text_ += '"';
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && c != '"' && c != '\\') {
      text_ += c;
    } else if (byte >= 0x20) {
      text_ += {'\\', c};
    } else {
      text_ += {'\\', 'u', '0', '0', kHex[byte / 16], kHex[byte % 16]};
    }
  }
  text_ += '"';
  return *this;
}

}  // namespace kestrova
