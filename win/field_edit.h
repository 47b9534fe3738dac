// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <windows.h>

#include "form/session/window_session.h"

namespace kestrova {

// What a field sends its parent when a screen reader (or any client of
// Active Accessibility or UI Automation) first asks it about itself, so
// that the window can give its fields their names then (WM_GETOBJECT's
// wParam and lParam as they came).
inline constexpr UINT kFieldAskedAbout = WM_APP;

// Makes a single-line edit, a field's control (ControlId), an input field of
// the window's session: at most kFieldMaxLength characters, and a pasted
// text gives it what the session takes from it (WindowSession::Paste: the
// first line of several), whichever way it is pasted (Ctrl+V, Shift+Insert,
// the context menu). A text of one line takes the edit's own way unchanged.
void MakeFieldEdit(HWND edit, WindowSession& session);

}  // namespace kestrova
