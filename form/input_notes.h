// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the window says beyond its design, and only when there is something
// to say: what a field's text was read as, when it is not a number; and
// whether the servo linkage reaches the deflection, and within the servo's
// usual travel. Decided here, once, from the texts as the run reads them;
// every front end draws the notes as they come.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "calc/linkage.h"
#include "calc/recalc_run.h"
#include "form/control_table.h"

namespace kestrova {

// A note in full, for its tooltip, for a screen reader and wherever a line
// has room, and in brief, for a place in sight with little room. Both are
// empty while there is nothing to say.
struct Note {
  std::string text;
  std::string brief;
};

// What one field's text was read as.
struct FieldNote {
  const FieldRow* field;
  Note note;
};

struct InputNotes {
  // One for each field whose text is not a number, in tab order. An empty
  // field has none: it is the state between deleting and typing, and it
  // shows what it is read as.
  std::vector<FieldNote> fields;
  // The field notes in one place: every one in full, a line each; in brief
  // the first, and how many more there are: "„0,5“ gelesen als 0 (+1)".
  Note reading;
  // The linkage, beside the servo result: a deflection it cannot reach, or
  // a servo turned further than the usual ±45°.
  Note linkage;
};

// The servo's rotation for the deflection, from Teta, TSH and TRH as read;
// nothing while any of them is not a number, whose note says so.
[[nodiscard]] ServoTurn ServoTurnOf(const InputReadings& readings);

// The line the servo result's tooltip and note gain: "Servo dreht dafür
// 26°", in whole degrees; "" when the servo has no rotation to give.
[[nodiscard]] std::string ServoTurnLine(const ServoTurn& turn);

// The notes on the eight texts and what they were read as.
[[nodiscard]] InputNotes NotesOn(const InputTexts& texts, const InputReadings& readings,
                                 const ServoTurn& turn);

// Where a note of an example is: on the field, on the linkage, or none.
enum class NoteOn { Nothing, Field, Linkage };

// One change on a fresh window, and what it says.
struct NoteExample {
  std::string_view field;      // the field changed; the others keep their stored texts
  std::string_view text;       // its new text,
  std::size_t length;          // made this long with its last character (a megabyte line), or 0
  NoteOn on;                   // the note it gets
  std::string_view note;       // in full
  std::string_view brief;      // in brief
  std::string_view servoLine;  // the servo result's last tooltip line from its linkage, or ""
};

// The text of an example as the field holds it.
[[nodiscard]] std::string ExampleText(const NoteExample& example);

// Examples, which the tests of every front end type into a window.
// clang-format off
inline constexpr NoteExample kNoteExamples[] = {
    {"TCa", "0,5", 0, NoteOn::Field, "Auftriebsbeiwert „0,5“ gelesen als 0 – Dezimaltrennzeichen ist der Punkt",
     "„0,5“ gelesen als 0", "Servo dreht dafür 26°"},
    {"Teta", "12,5", 0, NoteOn::Field, "Ruderausschlag „12,5“ gelesen als 12 – Dezimaltrennzeichen ist der Punkt",
     "„12,5“ gelesen als 12", ""},
    {"TSH", "7.5 ", 0, NoteOn::Field, "Servohebel „7.5 “ gelesen als 75 – Leerzeichen am Ende",
     "„7.5 “ gelesen als 75", ""},
    {"TSH", "7 .5", 0, NoteOn::Field, "Servohebel „7 .5“ gelesen als 7 – Leerzeichen in der Zahl",
     "„7 .5“ gelesen als 7", ""},
    {"TVm", " 39", 0, NoteOn::Nothing, "", "", "Servo dreht dafür 26°"},
    {"TVm", "39 ", 0, NoteOn::Field, "Fluggeschwindigkeit „39 “ gelesen als 39 – Leerzeichen am Ende",
     "„39 “ gelesen als 39", "Servo dreht dafür 26°"},
    {"TCa", "1.25x", 0, NoteOn::Field, "Auftriebsbeiwert „1.25x“ gelesen als 125 – Zeichen „x“ gehört nicht zur Zahl",
     "„1.25x“ gelesen als 125", "Servo dreht dafür 26°"},
    {"Teta", "12°", 0, NoteOn::Field, "Ruderausschlag „12°“ gelesen als 12 – Zeichen „°“ gehört nicht zur Zahl",
     "„12°“ gelesen als 12", ""},
    {"TBK", "Maß 450", 0, NoteOn::Field, "Ruderspannweite „Maß 450“ gelesen als 0 – Zeichen „M“ gehört nicht zur Zahl",
     "„Maß 4…“ gelesen als 0", "Servo dreht dafür 26°"},
    {"Teta", "2e", 0, NoteOn::Field, "Ruderausschlag „2e“ gelesen als 2 – Exponent ohne Ziffern",
     "„2e“ gelesen als 2", ""},
    {"Teta", "2e-", 0, NoteOn::Field, "Ruderausschlag „2e-“ gelesen als 2 – Exponent ohne Ziffern",
     "„2e-“ gelesen als 2", ""},
    {"Teta", "-3a", 0, NoteOn::Field, "Ruderausschlag „-3a“ gelesen als 3 – Zeichen „a“ gehört nicht zur Zahl",
     "„-3a“ gelesen als 3", ""},
    {"TVm", "-", 0, NoteOn::Field, "Fluggeschwindigkeit „-“ gelesen als 0", "„-“ gelesen als 0",
     "Servo dreht dafür 26°"},
    {"TCa", "", 0, NoteOn::Nothing, "", "", "Servo dreht dafür 26°"},
    // A megabyte on one line: quoted by its start, and read as far as it goes.
    {"TCa", "0,5", std::size_t{1} << 20, NoteOn::Field,
     "Auftriebsbeiwert „0,55555555555555…“ gelesen als 0 – Dezimaltrennzeichen ist der Punkt",
     "„0,555…“ gelesen als 0", "Servo dreht dafür 26°"},
    // With the error box of a total chord of 0.
    {"TTF", "0,17", 0, NoteOn::Field, "Profiltiefe „0,17“ gelesen als 0 – Dezimaltrennzeichen ist der Punkt",
     "„0,17“ gelesen als 0", ""},
    // The linkage, with the servo arm of 7.5 mm and the horn of 16 mm.
    {"Teta", "12", 0, NoteOn::Nothing, "", "", "Servo dreht dafür 26°"},
    // Round the usual travel, in the whole degrees the note speaks of: 44°,
    // 45° (45.1° exactly) and 46°.
    {"Teta", "19", 0, NoteOn::Nothing, "", "", "Servo dreht dafür 44°"},
    {"Teta", "19.4", 0, NoteOn::Nothing, "", "", "Servo dreht dafür 45°"},
    {"Teta", "19.6", 0, NoteOn::Linkage, "Servo muss 46° drehen, mehr als die üblichen ±45°", "Servo 46° > ±45°",
     "Servo dreht dafür 46°"},
    {"Teta", "25", 0, NoteOn::Linkage, "Servo muss 64° drehen, mehr als die üblichen ±45°", "Servo 64° > ±45°",
     "Servo dreht dafür 64°"},
    {"Teta", "30", 0, NoteOn::Linkage,
     "Ausschlag 30° mit Servohebel 7.5 mm und Ruderhorn 16 mm nicht erreichbar", "30° unerreichbar", ""},
    {"Teta", "-30", 0, NoteOn::Linkage,
     "Ausschlag -30° mit Servohebel 7.5 mm und Ruderhorn 16 mm nicht erreichbar", "-30° unerreichbar", ""},
    {"Teta", "90", 0, NoteOn::Linkage,
     "Ausschlag 90° mit Servohebel 7.5 mm und Ruderhorn 16 mm nicht erreichbar", "90° unerreichbar", ""},
    {"TSH", "0", 0, NoteOn::Linkage,
     "Ausschlag 12° mit Servohebel 0 mm und Ruderhorn 16 mm nicht erreichbar", "12° unerreichbar", ""},
    // With the error box of a horn of 0.
    {"TRH", "0", 0, NoteOn::Linkage,
     "Ausschlag 12° mit Servohebel 7.5 mm und Ruderhorn 0 mm nicht erreichbar", "12° unerreichbar", ""},
    {"TSH", "-7.5", 0, NoteOn::Nothing, "", "", ""},
    // While the chords give no moment, its tooltip says why, and that alone.
    {"TTK", "200", 0, NoteOn::Nothing, "", "", ""},
};
// clang-format on

}  // namespace kestrova
