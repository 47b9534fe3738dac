// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the page says beyond the window: the quiet lines it shows under the
// results while its calculation core loads, once a new version of the page
// is kept, or when the core does not come; the link that leads to it in
// another language; and what the screenshots an install dialog shows are
// of. In German, for the page to say through Say.

#include "form/wording/catalogue.h"

namespace kestrova {

// While the core loads, after a moment; the fields take input meanwhile.
inline constexpr char kPageLoading[] = N_("Rechenkern wird geladen …");
// Once a new version of the page is kept: the page goes on as it is and
// never reloads under the user's fingers.
inline constexpr char kPageNewVersion[] = N_("Neue Version bereit – beim nächsten Öffnen aktiv");
// When the core does not come, what to do; the results are withdrawn.
inline constexpr char kPageCoreFailed[] =
    N_("Der Rechenkern ließ sich nicht laden. Bitte die Seite neu laden; von der Festplatte geöffnet, den "
       "Ordner der Seite vollständig lassen.");

// TRANSLATORS: this language's own name, which the link to the page in it
// shows on the page in every other language.
inline constexpr char kLanguageName[] = N_("Deutsch");

// The screenshots an install dialog shows: the page on a wide screen, and
// on a phone.
inline constexpr char kShownInABrowser[] = N_("{caption} im Browser");
inline constexpr char kShownOnAPhone[] = N_("{caption} auf dem Telefon");

}  // namespace kestrova
