// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The numbers of the program's resources, read by the resource compiler
// (which knows macros only) and by the code that loads them.

// The application icon, at 16, 24, 32, 48 and 256 pixels.
#define KESTROVA_ICON 1

// The diagram, drawn at build time for 100 %, 150 % and 200 %.
#define KESTROVA_DIAGRAM_100 101
#define KESTROVA_DIAGRAM_150 102
#define KESTROVA_DIAGRAM_200 103
