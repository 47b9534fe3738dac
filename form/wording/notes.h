// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The words of the notes, the rows the window has beyond its design, which
// say something only when there is something to say: what a field's text
// was read as, when it is not a number; and whether the servo linkage
// reaches the deflection, and within the servo's usual travel.

#include <span>
#include <string>
#include <string_view>

#include "calc/linkage.h"
#include "calc/recalc_run.h"
#include "form/rows/rows.h"

namespace kestrova {

// A note in brief, for its row in sight, and in full, for its tip and
// wherever a line has room. Both are empty while there is nothing to say.
struct Note {
  std::string brief;
  std::string full;
};

// What a field's text was read as: "„0,5“ gelesen als 0" and
// "Auftriebsbeiwert „0,5“ gelesen als 0 – Dezimaltrennzeichen ist der
// Punkt"; nothing for a number, and nothing for an empty text, the state
// between deleting and typing, which shows what it is read as.
[[nodiscard]] Note ReadingNote(const FieldRow& field, std::string_view text, const TextReading& reading);

// That a paste into a field left lines out, a field taking one line:
// "nur 1. Zeile eingefügt" and "Ruderspannweite: nur die erste Zeile
// eingefügt, die weiteren weggelassen".
[[nodiscard]] Note PasteNote(const FieldRow& field);

// Why the results read "Eingabefehler": "Rudertiefe > Profiltiefe" and "Die
// Rudertiefe ist größer als die Profiltiefe.", also the results' tip.
[[nodiscard]] Note InputErrorNote();

// The notes of several fields in one row, those that say something: every
// one in full, a line each; in brief the first, and how many more there
// are: "„0,5“ gelesen als 0 (+1)".
[[nodiscard]] Note Gathered(std::span<const Note> notes);

// The servo's rotation for the deflection, from Teta, TSH and TRH as read;
// nothing while any of them is not a number, whose note says so.
[[nodiscard]] ServoTurn ServoTurnOf(const InputReadings& readings);

// The linkage, beside the servo result: a deflection it cannot reach, or a
// servo turned further than the usual ±45°.
[[nodiscard]] Note LinkageNote(const ServoTurn& turn, const InputReadings& readings);

// The line the servo result's tip gains: "Servo dreht dafür 26°", in whole
// degrees; "" when the servo has no rotation to give.
[[nodiscard]] std::string ServoTurnLine(const ServoTurn& turn);

}  // namespace kestrova
