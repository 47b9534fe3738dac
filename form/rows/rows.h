// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Everything the main window shows, as one table of rows: what each is,
// where it stands, what it says and how it looks; and the eight input fields
// in the order they are read and tabbed through, with what a screen reader
// and a tooltip say about each. Plain data, drawn by every front end: the Qt
// window, the Windows program and the page.
//
// "The design", here and wherever the window is drawn or tested, is the
// window as it was first drawn, a Windows form in pixels at 96 dpi: its
// controls' names (TVm … Lab_SR, Label1 … Label7, Image1), places, texts,
// font ("MS Sans Serif" 8 pt) and colours, which every front end keeps. The
// notes are rows beyond it, placed by the rows they stand by.

#include <cstddef>
#include <span>
#include <string>

#include "calc/recalc_run.h"

namespace kestrova {

struct Rect {
  int left, top, width, height;
  friend bool operator==(const Rect&, const Rect&) = default;
};

// A note is a label beyond the design: absent while it has nothing to say.
enum class RowKind { Picture, Label, Edit, Note };
enum class RowFont { Form, Bold };  // the form's regular font, or bold
enum class RowInk { WindowText, Blue, Maroon };
enum class RowGround { Form, ButtonFace, Light3D };  // a label's own background
// What a row stands for beyond its place and look, which the session fills
// in at every change: a result; a note on what the texts were read as, the
// first and the others, or on the linkage; or nothing more.
enum class RowRole { None, HingeResult, ServoResult, Readings, MoreReadings, Linkage };

struct Row {
  const char* name;  // object name: the design's, and after them the notes'
  RowKind kind;
  Rect geometry;     // a label's width is that of its text; a note's, its room
  const char* text;  // stored text, UTF-8: a label's in German, to say through Say
  RowFont font;
  RowInk ink;
  RowGround ground;
  const char* captionOf;  // the row a label names, else nullptr
  RowRole role;
  const char* after;  // the row it stands after, moving on as that grows, else nullptr
};

inline constexpr std::size_t kRowCount = 21;
inline constexpr std::size_t kFieldCount = 8;

// The rows in creation order, which is also the stacking order: later rows
// lie above earlier ones.
[[nodiscard]] std::span<const Row> RowTable();

// A row's place in the table, from 0: how a front end keeps its controls.
[[nodiscard]] std::size_t RowIndex(const Row& row);

// The row of that role (not None), and the window's one picture.
[[nodiscard]] const Row& RowOf(RowRole role);
[[nodiscard]] const Row& PictureRow();

// The label that names a row, or nullptr.
[[nodiscard]] const Row* CaptionOf(const Row& row);

// The row a row stands after, or nullptr.
[[nodiscard]] const Row* AfterOf(const Row& row);

// Whether a list without hover (a phone) shows a row: every one but the
// notes on what the texts were read as, which it shows under each field.
[[nodiscard]] bool InList(const Row& row);

// Whether a row belongs to the results: a label below the picture, under its
// double rule, that is a result, its caption or the heading over them. A
// phone keeps these together in a bar that stays on screen.
[[nodiscard]] bool InResults(const Row& row);

// An input field: its name, its edit's row, the text of InputTexts it fills
// and what that text was read as, and what a screen reader says about it,
// in German, to say through Say (form/wording/catalogue.h).
struct FieldRow {
  const char* name;
  const Row* row;
  std::string InputTexts::*text;
  TextReading InputReadings::*reading;
  const char* accessibleName;  // the quantity
  const char* description;     // its unit
  const char* help;            // what to type
};

// The fields in tab order, which is also the order their texts are read in.
[[nodiscard]] std::span<const FieldRow> FieldTable();

// The field a row is, or nullptr for a row that is no field.
[[nodiscard]] const FieldRow* FieldOf(const Row& row);

// A field's place in tab order, from 0: how a front end that numbers its
// fields (the page, the Windows program's control ids) counts them.
[[nodiscard]] std::size_t FieldIndex(const FieldRow& field);

// The fields' stored texts, which the window starts with.
[[nodiscard]] InputTexts StoredInputTexts();

// The most characters (UTF-16 code units, as every toolkit counts them) a
// field holds: the documented default of a Windows edit control, and far
// more than any number needs. A longer paste is cut, as each toolkit cuts
// it; a megabyte on one line would otherwise keep a field busy for minutes.
inline constexpr int kFieldMaxLength = 32767;

// The most characters of a field's text that the page's address keeps, and
// that a link opens with: more than any number needs, and little enough for
// every browser's address with all eight fields in it.
inline constexpr int kLinkMaxLength = 1000;

// How wide a row's text may grow from its left edge, in the design's
// pixels: up to the nearest row that begins right of it in its line, or
// to the drawing's right edge; a note, its room. What a text says in any
// language fits there.
[[nodiscard]] int RoomOf(const Row& row);

// A row's place in a toolkit's own units, given its geometry in them
// (place), the width its text takes and a line's height in its font, and,
// for a row that stands after another, that row's right edge now:
//   - a field or the picture: its place;
//   - a label: as wide as its text, a line high, anchored at its left;
//   - a note: a line high and as wide as its text, but never reaching past
//     its place; one that stands after another row begins half a line
//     right of it where that lies further right than its place. A text too
//     wide for its room is cut short by the toolkit, with "…".
[[nodiscard]] Rect PlaceFor(const Row& row, Rect place, int textWidth, int lineHeight, int afterRight);

}  // namespace kestrova
