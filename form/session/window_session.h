// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// One open window of Kestrova, whichever toolkit draws it: the model, the
// eight field texts, the field the user is in and what each row shows. It
// says what the window shows when it opens, takes each change of a field and
// says what to show then, and says what a field takes from a pasted text.
// Every front end (the Qt window, the Windows program, the page) holds one
// session per window, hands it what the user does and draws what comes back;
// it keeps no copy of the texts and decides nothing of the window's
// behaviour itself.
//
// The words, as every front end, style sheet and test uses them:
//   row      one thing the window shows: a control of the design (the
//            picture, a label, a field) or a note; a line of RowTable().
//   look     what a row shows now: its text, its tip, what stands under it
//            in a list, and whether it is shown at all.
//   text     what a row shows in sight: a label's caption, a note's brief,
//            the user's own in a field.
//   tip      what a row tells on hover and to a screen reader: its tooltip
//            and its accessible description.
//   help     what a field says of what to type in it, in sight under it
//            while it has the focus (the page); its tip says it too, and
//            more.
//   in sight what a list without hover (a phone) shows under a row instead.
//   note     a row beyond the design, in maroon, shown only while it has
//            something to say: its text is the note in brief, its tip the
//            note in full.
//   reading  what a field's text was read as (TextReading), and the note
//            that says so when it is not a number.
//   update   a row whose look a change altered, as a front end draws it.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calc/hinge_model.h"
#include "calc/math_error.h"
#include "calc/recalc_run.h"
#include "form/rows/rows.h"

namespace kestrova {

struct RowLook {
  std::string text;
  std::string tip;
  std::string help;
  std::string inSight;
  bool shown = true;
  friend bool operator==(const RowLook&, const RowLook&) = default;
};

// Every row's look, by its place in the table.
using Looks = std::array<RowLook, kRowCount>;

// A row to draw anew, its texts those of the session's look of it, valid
// until the session's next change.
struct RowUpdate {
  const Row* row;
  std::optional<std::string_view> text;  // none for a field: its text is the user's
  std::optional<std::string_view> tip;
  std::optional<std::string_view> help;     // a field's, where the page shows it
  std::optional<std::string_view> inSight;  // none without a list
  bool shown;
  // The row it stands after (AfterOf), whose right edge its place follows,
  // or nullptr; that row's update, if any, comes first.
  const Row* after;
};

// A fault: the results keep what they show, and their tips; the error box
// says what went wrong (the German message with ErrorBoxText's "."), and
// once it is closed the focus is back in focusAfter, the field the user was
// in.
struct FaultBox {
  MathFault kind;
  std::string text;
  const FieldRow* focusAfter;
};

// What the window shows after a change: the rows whose look changed, in the
// table's order (the notes on the texts also with a box), and the error
// box, if the calculation faulted.
struct Answer {
  std::vector<RowUpdate> rows;
  std::optional<FaultBox> box;
};

// Whether the window is also laid out as a list without hover, as the page
// is on a phone, whose rows show what stands in sight under them.
enum class Layout { Window, WindowAndList };

// A field's new text, one of the texts of a change of several fields.
struct FieldText {
  const FieldRow* field;
  std::string text;
};

// The text a single-line field takes from a pasted or dropped text:
// everything before its first line break (CR or LF), every other character
// as it stands. A cell copied from a spreadsheet ends in a line break, which
// a field would otherwise turn into a space, and "7.5 " reads as 75. Texts
// are UTF-8, in which CR and LF never occur inside a longer sequence.
[[nodiscard]] std::string_view FirstLine(std::string_view text);

class WindowSession {
 public:
  // The window as it opens: every field with its stored text, on a model
  // that has not calculated yet.
  explicit WindowSession(Layout layout = Layout::Window);

  // A field's text now, and a row's look.
  [[nodiscard]] const std::string& Text(const FieldRow& field) const { return texts_.*field.text; }
  [[nodiscard]] const RowLook& Look(const Row& row) const { return looks_[RowIndex(row)]; }

  // What the window shows when it opens beyond each row's stored text: the
  // results' tips, those of the stored texts. No calculation runs at start:
  // they are worked out on a model of their own, and this session's model
  // keeps its start state.
  [[nodiscard]] std::vector<RowUpdate> Opening() const;

  // The field that has the focus when the window opens, its whole text
  // selected so that typing replaces it: the first in tab order.
  [[nodiscard]] static const FieldRow& StartField() { return FieldTable().front(); }

  // The field the user is in, or was in last: the field that has the focus
  // back once an error box is closed, and when the window is activated
  // again. At first the start field.
  [[nodiscard]] const FieldRow& Entered() const { return *entered_; }
  void Enter(const FieldRow& field) { entered_ = &field; }

  // One change of a field, what every toolkit's change notification hands
  // over (typing, deleting, cutting, pasting, undo): recalculates on all
  // eight texts, the hinge angle carried from the change before. Never
  // throws a fault of the calculation: a fault comes back as its box.
  //
  // Examples (the other texts at their stored values, on a fresh session):
  //   TTK "85"     -> Lab_MR " 43.8 Ncm", "Für Servo-Datenblätter:\n4.46
  //                   kg·cm, 61.97 oz·in"; Lab_SR " 20.5 Ncm", …
  //   TTF ""       -> the box ZeroDivide, "Gleitkommadivision durch Null.", TVm
  //   TVm "1e200"  -> the box Overflow, "Gleitkommaüberlauf.", TVm
  //   TCa "0,5"    -> Lab_MR "  8.6 Ncm", Lab_SR "  4.0 Ncm", …, and
  //                   Lab_Gelesen "„0,5“ gelesen als 0", "Auftriebsbeiwert
  //                   „0,5“ gelesen als 0 – Dezimaltrennzeichen ist der Punkt"
  // and the examples of kNoteExamples (form/examples/examples.h).
  [[nodiscard]] Answer Change(const FieldRow& field, std::string text);

  // A change of several fields at once (the texts of a link): every text
  // taken, then one recalculation on them all, as for one change.
  [[nodiscard]] Answer Change(std::span<const FieldText> changed);

  // What a field takes from a text pasted or dropped into it: its first
  // line, when the text has more than one; nothing when it has one, and the
  // toolkit's own paste is right. A paste that leaves lines out says so
  // from the change it makes until the field changes again.
  //
  // Examples:
  //   "7.5\r\n" -> "7.5"
  //   "12\n5"   -> "12", and the note "nur 1. Zeile eingefügt"
  //   "7.5 "    -> nothing
  [[nodiscard]] std::optional<std::string_view> Paste(const FieldRow& field, std::string_view text);

 private:
  // One run on the texts, the fields named changed.
  Answer Recalculate(std::span<const FieldRow* const> changed);

  Layout layout_;
  HingeModel model_;  // carries the hinge angle from one change to the next
  InputTexts texts_;
  const FieldRow* entered_;
  bool inputError_ = false;  // whether the results show "Eingabefehler"
  // The field a paste left lines out of, and whether its change has come.
  const FieldRow* pasted_ = nullptr;
  bool pasteChanged_ = false;
  Looks looks_;
};

}  // namespace kestrova
