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
  // '{' or '[' to open, '}' or ']' to close.
  JsonText& Open(char bracket) { return Raw({&bracket, 1}).Begin(); }
  JsonText& Close(char bracket) {
    text_ += bracket;
    comma_ = true;
    return *this;
  }
  JsonText& Key(std::string_view name) {  // a member's name; its value comes next
    String(name).text_ += ':';
    return Begin();
  }
  JsonText& String(std::string_view text) {
    constexpr char kHex[] = "0123456789abcdef";
    Raw("\"");
    std::size_t plain = 0;  // the first byte not yet written: runs of plain ones go at once
    for (std::size_t at = 0; at < text.size(); ++at) {
      const auto byte = static_cast<unsigned char>(text[at]);
      if (byte >= 0x20 && byte != '"' && byte != '\\') continue;
      text_.append(text, plain, at - plain);
      plain = at + 1;
      if (byte == '\n') text_ += "\\n";  // a tip's lines, short
      if (byte >= 0x20) text_ += {'\\', text[at]};
      if (byte < 0x20 && byte != '\n') text_ += {'\\', 'u', '0', '0', kHex[byte / 16], kHex[byte % 16]};
    }
    text_.append(text, plain);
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
  // A member that is an array, each of the items written by item(json, each).
  template <typename Items, typename Item>
  JsonText& Array(std::string_view name, const Items& items, Item item) {
    Key(name).Open('[');
    for (const auto& each : items) item(*this, each);
    return Close(']');
  }

  [[nodiscard]] const std::string& Text() const { return text_; }

 private:
  JsonText& Raw(std::string_view value) {
    if (comma_) text_ += ',';
    comma_ = true;
    text_ += value;
    return *this;
  }
  JsonText& Begin() {  // no comma before what comes next
    comma_ = false;
    return *this;
  }

  std::string text_;
  bool comma_ = false;  // whether the next value follows another
};

}  // namespace kestrova
