// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <windows.h>

#include <string>

namespace kestrova {

// The application's title: AppTitle (form/session/error_box.h) of the
// executable's own path, so that a renamed copy names its boxes after itself.
std::wstring ApplicationTitle();

// Shows an error box: ends any mouse capture, then shows Windows' message
// box with the text (UTF-8), the title as caption, the stop icon and one OK
// button, modal to owner, and returns when the user has closed it, with the
// focus in focusAfter.
void ShowError(HWND owner, const std::wstring& title, const std::string& boxText, HWND focusAfter);

}  // namespace kestrova
