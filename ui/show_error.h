// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

class QWidget;

namespace kestrova {

// Shows an error box: ends any mouse grab, then shows a modal critical box
// with the text, the application's title as caption and one OK button, and
// returns when the user has closed it, with the focus in focusAfter and its
// window active again.
void ShowError(const std::string& boxText, QWidget* focusAfter);

}  // namespace kestrova
