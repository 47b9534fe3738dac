// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <exception>
#include <string>

namespace kestrova {

// Shows an error box: ends any mouse grab, then shows a modal critical box
// with the text, the application's title as caption and one OK button, and
// returns when the user closed it, with the focus back in the window that was
// active before.
void ShowError(const std::string& boxText);

// The same for a fault, with its message's ErrorBoxText (form/error_box.h).
void ShowError(const std::exception& fault);

}  // namespace kestrova
