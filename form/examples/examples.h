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
    // While the chords give no moment, the results' tips say why, and that
    // alone, and so does the note under "Ergebnisse:".
    {"TTK", "200", 0, RowRole::Readings, "Die Rudertiefe ist größer als die Profiltiefe.", "Rudertiefe > Profiltiefe",
     ""},
};
// clang-format on

// Where a row says a line: in sight in the window (a label's or a note's
// text), in its tip, under it in a list without hover, or in a field's help
// where the page shows it.
enum class Said { Text, Tip, InSight, Help };

// A field's text typed over, or pasted over it.
struct Edit {
  std::string_view field;
  std::string_view text;
  bool pasted = false;
};

// What to type and how far the answer holds: a line a row says, or does
// not, after edits on a fresh window.
struct HelpExample {
  std::string_view what;
  Edit edits[2];  // the second is unused when it names no field
  std::string_view row;
  Said where;
  std::string_view line;  // one whole line of it
  bool says = true;       // or that it is not among its lines

  [[nodiscard]] constexpr std::span<const Edit> Edits() const {
    return {edits, edits[0].field.empty() ? 0u : edits[1].field.empty() ? 1u : 2u};
  }
};

// Examples, which the tests of every front end type, each on a fresh
// window, and look at; the page alone shows a list and a field's help.
// clang-format off
inline constexpr HelpExample kHelpExamples[] = {
    // Which Ca: the rule of thumb for the surface as typed.
    {"Ca's rule at the start values", {}, "TCa", Said::Tip,
     "Leitwerk: Ca ≈ 0.73 (Faustregel für E 0.24 bei 12°); am Flügel kommt sein Auftriebsbeiwert im Flug dazu"},
    {"Ca's rule in its help", {}, "TCa", Said::Help,
     "Leitwerk: Ca ≈ 0.73 (Faustregel für E 0.24 bei 12°); am Flügel kommt sein Auftriebsbeiwert im Flug dazu"},
    {"Ca's rule at 20°", {{"Teta", "20"}}, "TCa", Said::Tip,
     "Leitwerk: Ca ≈ 1.21 (Faustregel für E 0.24 bei 20°); am Flügel kommt sein Auftriebsbeiwert im Flug dazu"},
    {"Ca's rule never beyond 1.3", {{"Teta", "25"}}, "TCa", Said::Tip,
     "Leitwerk: Ca ≈ 1.30 (Faustregel für E 0.24 bei 25°); am Flügel kommt sein Auftriebsbeiwert im Flug dazu"},
    {"Ca's rule the other way", {{"Teta", "-12"}}, "TCa", Said::Tip,
     "Leitwerk: Ca ≈ -0.73 (Faustregel für E 0.24 bei -12°); am Flügel kommt sein Auftriebsbeiwert im Flug dazu"},
    {"Ca's rule without a number beyond its chord ratios", {{"TTK", "10"}}, "TCa", Said::Tip,
     "Leitwerk: Ca ≈ η / k, η der Ausschlag in Grad, k 25, 15, 11, 10 für E 0.15, 0.25, 0.35, 0.45 "
     "(dazwischen gemittelt), höchstens 1.3; am Flügel kommt sein Auftriebsbeiwert im Flug dazu"},
    // Which speed, and in km/h; in the tip alone.
    {"the speed in km/h", {}, "TVm", Said::Tip, "39 m/s = 140 km/h"},
    {"90 km/h", {{"TVm", "25"}}, "TVm", Said::Tip, "25 m/s = 90 km/h"},
    {"which speed", {}, "TVm", Said::Tip,
     "Die höchste, bei der das Ruder voll ausschlägt, etwa im Sturzflug, nicht im Reiseflug: das Moment wächst "
     "mit ihrem Quadrat"},
    {"the speed's help as it was", {}, "TVm", Said::Help, "39 m/s = 140 km/h", false},
    // How far the reserve holds, and what to compare it with.
    {"the data sheet's value", {}, "Lab_SR", Said::Tip,
     "mit dem Stellmoment des Servos bei der Spannung vergleichen, mit der es fliegt"},
    {"the data sheet's value in the tip alone", {}, "Lab_SR", Said::InSight,
     "mit dem Stellmoment des Servos bei der Spannung vergleichen, mit der es fliegt", false},
    {"no servo while the linkage cannot reach", {{"Teta", "30"}}, "Lab_SR", Said::InSight,
     "keine: der Ausschlag 30° ist mit diesem Gestänge nicht erreichbar"},
    {"no servo to compare while it cannot reach", {{"Teta", "30"}}, "Lab_SR", Said::Tip,
     "mit dem Stellmoment des Servos bei der Spannung vergleichen, mit der es fliegt", false},
    {"a deflection below the reserve's", {{"Teta", "8"}}, "Lab_SR", Said::InSight,
     "×1.7 geprüft für 10°–25°; hier 8°"},
    {"a chord ratio above the reserve's", {{"TTK", "85"}}, "Lab_SR", Said::Tip,
     "×1.7 geprüft für E 0.15–0.45; hier E 0.5"},
    {"both beyond the reserve's", {{"TTK", "85"}, {"Teta", "5"}}, "Lab_SR", Said::Tip,
     "×1.7 geprüft für 10°–25° und E 0.15–0.45; hier 5° und E 0.5"},
    // A weight to check on the bench.
    {"the bench weight", {}, "Lab_MR", Said::Tip,
     "Prüfgewicht: 294 g an der Endleiste des Ruders; das Servo muss es damit im Ausschlag halten"},
    {"the bench weight the other way", {{"Teta", "-12"}}, "Lab_MR", Said::Tip,
     "Prüfgewicht: 145 g an der Endleiste des Ruders, auf der anderen Seite; das Servo muss es damit im "
     "Ausschlag halten"},
    {"no bench weight from a text that is not a number", {{"TCa", "0,5"}}, "Lab_MR", Said::Tip,
     "Prüfgewicht: 219 g an der Endleiste des Ruders; das Servo muss es damit im Ausschlag halten", false},
    // Every misread text in sight, and why "Eingabefehler".
    {"two texts read as something else: the first", {{"TCa", "0,5"}, {"TSH", "7.5 "}}, "Lab_Gelesen",
     Said::Text, "„0,5“ gelesen als 0"},
    {"two texts read as something else: the second", {{"TCa", "0,5"}, {"TSH", "7.5 "}}, "Lab_Weiter",
     Said::Text, "„7.5 “ gelesen als 75"},
    {"why Eingabefehler", {{"TTK", "200"}}, "Lab_Gelesen", Said::Text, "Rudertiefe > Profiltiefe"},
    // A paste that left lines out.
    {"a paste of two lines", {{"TBK", "300\n450", true}}, "Lab_Gelesen", Said::Text, "nur 1. Zeile eingefügt"},
    {"a paste of two lines, under the field", {{"TBK", "300\n450", true}}, "TBK", Said::InSight,
     "Ruderspannweite: nur die erste Zeile eingefügt, die weiteren weggelassen"},
    // Every number in the results' own notation.
    {"a huge moment in data-sheet units", {{"TVm", "1e20"}}, "Lab_MR", Said::Tip,
     "7.7E+0036 kg·cm, 1.1E+0038 oz·in"},
};
// clang-format on

// The text of an example as the field holds it.
inline std::string ExampleText(const NoteExample& example) {
  std::string text(example.text);
  if (example.length > text.size()) text.resize(example.length, text.back());
  return text;
}

}  // namespace kestrova
