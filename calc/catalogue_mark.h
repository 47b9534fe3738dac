// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Marks a text the program shows for the catalogue of its translations
// (po/, made by scripts/catalogue.sh) where the text stands in a table or a
// constant and is looked up later, where it is said (Say, in
// form/wording/catalogue.h): the German text itself. The core says nothing
// itself; its messages are German, and the window says them in its language.
#define N_(text) text
