// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the tests of every front end type, paste and drop into a window, with
// what it shows then: the program never reads these; the page's tests get
// them from the window exported for the page's build.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "calc/math_error.h"
#include "calc/recalc_run.h"
#include "form/rows/rows.h"

namespace kestrova {

struct FirstLineExample {
  std::string_view pasted;
  std::string_view kept;
};

// Examples, which the tests of every front end paste and drop into a field.
// A text whose first line is empty empties the field, as typing nothing
// would: its line breaks never reach it.
inline constexpr FirstLineExample kFirstLineExamples[] = {
    {"7.5\n", "7.5"}, {"7.5\r\n", "7.5"}, {"0.5\r", "0.5"}, {"12\n5", "12"}, {"7.5 ", "7.5 "}, {"\n5", ""},
};

// A field's whole text typed over, key by key, and the box its last key
// opens, if any.
struct TypedOver {
  std::string_view field;
  std::string_view typed;
  std::optional<MathFault> box;
};

// Edits that fault, typed on a window as it opens, with both results shown
// after the last: those of the last edit that did not fault.
struct FaultExample {
  std::string_view what;
  TypedOver edits[2];  // the second is unused when it names no field
  std::string_view hinge;
  std::string_view servo;

  [[nodiscard]] constexpr std::span<const TypedOver> Edits() const {
    return {edits, edits[1].field.empty() ? std::size_t{1} : std::size_t{2}};
  }
};

// Examples, which the tests of every front end type.
inline constexpr FaultExample kFaultExamples[] = {
    {"emptying TTF", {{"TTF", "", MathFault::ZeroDivide}}, " 11.5 Ncm", "  5.4 Ncm"},
    {"emptying TTF, then typing 2",
     {{"TTF", "", MathFault::ZeroDivide}, {"TTF", "2", std::nullopt}},
     kInputErrorText,
     kInputErrorText},
    {"emptying TRH, then TSH",
     {{"TRH", "", MathFault::ZeroDivide}, {"TSH", "", MathFault::InvalidOp}},
     " 11.5 Ncm",
     "  5.4 Ncm"},
    {"typing 1e200 over the speed",
     {{"TVm", "1e200", MathFault::Overflow}},
     " 7.6E+0037 Ncm",
     " 3.6E+0037 Ncm"},
    {"chord equal to the total chord, then larger",
     {{"TTK", "170", MathFault::ZeroDivide}, {"TTK", "171", std::nullopt}},
     kInputErrorText,
     kInputErrorText},
};

// One change on a fresh window, and what it says.
struct NoteExample {
  std::string_view field;      // the field changed; the others keep their stored texts
  std::string_view text;       // its new text,
  std::size_t length;          // made this long with its last character (a megabyte line), or 0
  RowRole on;                  // the note's row it gets: Readings, Linkage, or None
  std::string_view note;       // its tip, in full
  std::string_view brief;      // its brief
  std::string_view servoLine;  // the servo result's last tooltip line from its linkage, or ""
};

// Examples, which the tests of every front end type into a window.
// clang-format off
inline constexpr NoteExample kNoteExamples[] = {
    {"TCa", "0,5", 0, RowRole::Readings, "Auftriebsbeiwert „0,5“ gelesen als 0 – Dezimaltrennzeichen ist der Punkt",
     "„0,5“ gelesen als 0", "Servo dreht dafür 26°"},
    {"Teta", "12,5", 0, RowRole::Readings, "Ruderausschlag „12,5“ gelesen als 12 – Dezimaltrennzeichen ist der Punkt",
     "„12,5“ gelesen als 12", ""},
    {"TSH", "7.5 ", 0, RowRole::Readings, "Servohebel „7.5 “ gelesen als 75 – Leerzeichen am Ende",
     "„7.5 “ gelesen als 75", ""},
    {"TSH", "7 .5", 0, RowRole::Readings, "Servohebel „7 .5“ gelesen als 7 – Leerzeichen in der Zahl",
     "„7 .5“ gelesen als 7", ""},
    {"TVm", " 39", 0, RowRole::None, "", "", "Servo dreht dafür 26°"},
    {"TVm", "39 ", 0, RowRole::Readings, "Fluggeschwindigkeit „39 “ gelesen als 39 – Leerzeichen am Ende",
     "„39 “ gelesen als 39", "Servo dreht dafür 26°"},
    {"TCa", "1.25x", 0, RowRole::Readings, "Auftriebsbeiwert „1.25x“ gelesen als 125 – Zeichen „x“ gehört nicht zur Zahl",
     "„1.25x“ gelesen als 125", "Servo dreht dafür 26°"},
    {"Teta", "12°", 0, RowRole::Readings, "Ruderausschlag „12°“ gelesen als 12 – Zeichen „°“ gehört nicht zur Zahl",
     "„12°“ gelesen als 12", ""},
    {"TBK", "Maß 450", 0, RowRole::Readings, "Ruderspannweite „Maß 450“ gelesen als 0 – Zeichen „M“ gehört nicht zur Zahl",
     "„Maß 4…“ gelesen als 0", "Servo dreht dafür 26°"},
    {"Teta", "2e", 0, RowRole::Readings, "Ruderausschlag „2e“ gelesen als 2 – Exponent ohne Ziffern",
     "„2e“ gelesen als 2", ""},
    {"Teta", "2e-", 0, RowRole::Readings, "Ruderausschlag „2e-“ gelesen als 2 – Exponent ohne Ziffern",
     "„2e-“ gelesen als 2", ""},
    {"Teta", "-3a", 0, RowRole::Readings, "Ruderausschlag „-3a“ gelesen als 3 – Zeichen „a“ gehört nicht zur Zahl",
     "„-3a“ gelesen als 3", ""},
    {"TVm", "-", 0, RowRole::Readings, "Fluggeschwindigkeit „-“ gelesen als 0", "„-“ gelesen als 0",
     "Servo dreht dafür 26°"},
    {"TCa", "", 0, RowRole::None, "", "", "Servo dreht dafür 26°"},
    // A megabyte on one line: quoted by its start, and read as far as it goes.
    {"TCa", "0,5", std::size_t{1} << 20, RowRole::Readings,
     "Auftriebsbeiwert „0,55555555555555…“ gelesen als 0 – Dezimaltrennzeichen ist der Punkt",
     "„0,555…“ gelesen als 0", "Servo dreht dafür 26°"},
    // With the error box of a total chord of 0.
    {"TTF", "0,17", 0, RowRole::Readings, "Profiltiefe „0,17“ gelesen als 0 – Dezimaltrennzeichen ist der Punkt",
     "„0,17“ gelesen als 0", ""},
    // The linkage, with the servo arm of 7.5 mm and the horn of 16 mm.
    {"Teta", "12", 0, RowRole::None, "", "", "Servo dreht dafür 26°"},
    // Round the usual travel, in the whole degrees the note speaks of: 44°,
    // 45° (45.1° exactly) and 46°.
    {"Teta", "19", 0, RowRole::None, "", "", "Servo dreht dafür 44°"},
    {"Teta", "19.4", 0, RowRole::None, "", "", "Servo dreht dafür 45°"},
    {"Teta", "19.6", 0, RowRole::Linkage, "Servo muss 46° drehen, mehr als die üblichen ±45°", "Servo 46° > ±45°",
     "Servo dreht dafür 46°"},
    {"Teta", "25", 0, RowRole::Linkage, "Servo muss 64° drehen, mehr als die üblichen ±45°", "Servo 64° > ±45°",
     "Servo dreht dafür 64°"},
    {"Teta", "30", 0, RowRole::Linkage,
     "Ausschlag 30° mit Servohebel 7.5 mm und Ruderhorn 16 mm nicht erreichbar", "30° unerreichbar", ""},
    {"Teta", "-30", 0, RowRole::Linkage,
     "Ausschlag -30° mit Servohebel 7.5 mm und Ruderhorn 16 mm nicht erreichbar", "-30° unerreichbar", ""},
    {"Teta", "90", 0, RowRole::Linkage,
     "Ausschlag 90° mit Servohebel 7.5 mm und Ruderhorn 16 mm nicht erreichbar", "90° unerreichbar", ""},
    {"TSH", "0", 0, RowRole::Linkage,
     "Ausschlag 12° mit Servohebel 0 mm und Ruderhorn 16 mm nicht erreichbar", "12° unerreichbar", ""},
    // With the error box of a horn of 0.
    {"TRH", "0", 0, RowRole::Linkage,
     "Ausschlag 12° mit Servohebel 7.5 mm und Ruderhorn 0 mm nicht erreichbar", "12° unerreichbar", ""},
    {"TSH", "-7.5", 0, RowRole::None, "", "", ""},
    // While the chords give no moment, its tooltip says why, and that alone.
    {"TTK", "200", 0, RowRole::None, "", "", ""},
};
// clang-format on

// The text of an example as the field holds it.
inline std::string ExampleText(const NoteExample& example) {
  std::string text(example.text);
  if (example.length > text.size()) text.resize(example.length, text.back());
  return text;
}

}  // namespace kestrova
