// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form/rows/window.h"

#include "form/rows/version.h"

namespace kestrova {

std::string WindowCaption() { return std::string(kProductName) + " V" + kVersion; }

}  // namespace kestrova
