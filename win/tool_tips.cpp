// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "win/tool_tips.h"

#include <commctrl.h>

#include <algorithm>

#include "win/scale.h"
#include "win/wide_text.h"

namespace kestrova {

void ToolTips::Send(UINT message, Tool& tool) const {
  TOOLINFOW info = {};
  info.cbSize = sizeof(info);
  info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  info.hwnd = window_;
  info.uId = reinterpret_cast<UINT_PTR>(tool.control);
  info.lpszText = tool.text.data();  // copied by the tooltip control
  SendMessageW(tips_, message, 0, reinterpret_cast<LPARAM>(&info));
}

void ToolTips::Set(HWND control, std::string_view text) {
  auto tool = std::find_if(tools_.begin(), tools_.end(), [&](const Tool& t) { return t.control == control; });
  if (tool == tools_.end()) {
    tools_.push_back({control, Wide(text)});
    if (tips_ != nullptr) Send(TTM_ADDTOOLW, tools_.back());
    return;
  }
  tool->text = Wide(text);
  if (tips_ != nullptr) Send(TTM_UPDATETIPTEXTW, *tool);
}

void ToolTips::Scale(UINT dpi) {
  dpi_ = dpi;
  // A tip breaks at its own line breaks, and only there unless it is wider.
  if (tips_ != nullptr) SendMessageW(tips_, TTM_SETMAXTIPWIDTH, 0, Scaled(400, dpi_));
}

void ToolTips::Prepare() {
  if (tips_ != nullptr) return;
  tips_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                          CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window_, nullptr,
                          nullptr, nullptr);
  Scale(dpi_);
  for (Tool& tool : tools_) Send(TTM_ADDTOOLW, tool);
}

}  // namespace kestrova
