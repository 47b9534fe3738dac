// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The numbers of the program's resources, read by the resource compiler
// (which knows macros only) and by the code that loads them.

// The application icon, at every size the build draws it.
#define KESTROVA_ICON 1

// The diagram's drawings are numbered by their scale in percent
// (diagram_scales.h).
