// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "keyboard.h"

#include <cstring>
#include <stdexcept>
#include <vector>

#include "win/wide_text.h"

namespace kestrova::test {
namespace {

INPUT KeyEvent(WORD key, wchar_t character, DWORD flags) {
  INPUT input = {};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.wScan = character;
  input.ki.dwFlags = flags;
  return input;
}

}  // namespace

Keys& Keys::Press(WORD key, std::initializer_list<WORD> modifiers) {
  for (WORD modifier : modifiers) inputs_.push_back(KeyEvent(modifier, 0, 0));
  inputs_.push_back(KeyEvent(key, 0, 0));
  inputs_.push_back(KeyEvent(key, 0, KEYEVENTF_KEYUP));
  for (WORD modifier : modifiers) inputs_.push_back(KeyEvent(modifier, 0, KEYEVENTF_KEYUP));
  return *this;
}

Keys& Keys::Type(std::wstring_view text) {
  for (wchar_t character : text) {
    inputs_.push_back(KeyEvent(0, character, KEYEVENTF_UNICODE));
    inputs_.push_back(KeyEvent(0, character, KEYEVENTF_UNICODE | KEYEVENTF_KEYUP));
  }
  return *this;
}

void Keys::Send() const {
  std::vector<INPUT> inputs = inputs_;  // SendInput takes them unconst
  const UINT queued = SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
  if (queued != inputs.size()) throw std::runtime_error("SendInput queued only part of the keys");
}

void PressKey(WORD key, std::initializer_list<WORD> modifiers) { Keys().Press(key, modifiers).Send(); }

void Type(std::wstring_view text) {
  for (wchar_t character : text) Keys().Type({&character, 1}).Send();
}

void SetClipboardText(std::string_view text) {
  const std::wstring wide = Wide(text);
  HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, (wide.size() + 1) * sizeof(wchar_t));
  std::memcpy(GlobalLock(data), wide.c_str(), (wide.size() + 1) * sizeof(wchar_t));
  GlobalUnlock(data);
  if (!OpenClipboard(nullptr)) throw std::runtime_error("the clipboard is taken");
  EmptyClipboard();
  SetClipboardData(CF_UNICODETEXT, data);
  CloseClipboard();
}

}  // namespace kestrova::test
