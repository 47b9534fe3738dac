// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a field says of what to type in it, for the texts as they are now:
// its tip, its tooltip and what a screen reader hears of it, and its help
// in sight, which the page shows under it while it has the focus. The
// speed's tells which speed to type and what it is in km/h, in its tip
// alone, so that the window opens as it always has; Ca's gives the rule of
// thumb's Ca for the surface as typed, in sight too.

#include <string>

#include "calc/recalc_run.h"
#include "form/rows/rows.h"

namespace kestrova {

struct FieldWords {
  std::string tip;
  std::string help;
};

// Example: TCa at the stored texts -> tip and help
//   "Auftriebsbeiwert der Fläche mit ausgeschlagenem Ruder, ohne Einheit\n"
//   "Leitwerk: Ca ≈ 0.73 (Faustregel für E 0.24 bei 12°); am Flügel kommt sein "
//   "Auftriebsbeiwert im Flug dazu\nDezimaltrennzeichen ist der Punkt."
[[nodiscard]] FieldWords FieldHelp(const FieldRow& field, const InputReadings& readings);

// Whether what a field says may change with another field's text: Ca's
// follows the chords and the deflection, the speed's the speed.
[[nodiscard]] bool HelpFollows(const FieldRow& field, const FieldRow& changed);

}  // namespace kestrova
