// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "win/tool_tips.h"

#include <commctrl.h>

#include <algorithm>
#include <string>

#include "win/scale.h"
#include "win/wide_text.h"

namespace kestrova {

ToolTips::ToolTips(HWND window)
    : window_(window),
      tips_(CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                            CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window, nullptr,
                            nullptr, nullptr)) {}

void ToolTips::Set(HWND control, std::string_view text) {
  std::wstring wide = Wide(text);
  TOOLINFOW tool = {};
  tool.cbSize = sizeof(tool);
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  tool.hwnd = window_;
  tool.uId = reinterpret_cast<UINT_PTR>(control);
  tool.lpszText = wide.data();
  const bool known = std::find(tools_.begin(), tools_.end(), control) != tools_.end();
  SendMessageW(tips_, known ? TTM_UPDATETIPTEXTW : TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  if (!known) tools_.push_back(control);
}

void ToolTips::Scale(UINT dpi) {
  // A tip breaks at its own line breaks, and only there unless it is wider.
  SendMessageW(tips_, TTM_SETMAXTIPWIDTH, 0, Scaled(400, dpi));
}

}  // namespace kestrova
