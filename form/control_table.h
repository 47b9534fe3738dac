// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The main window's controls as one table: what each is, where it stands,
// what it says and how it looks; and the eight input fields in the order
// they are read and tabbed through, with what a screen reader and a tooltip
// say about each. Plain data, rendered by the desktop window and the page.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "calc/recalc_run.h"

namespace kestrova {

struct Rect {
  int left, top, width, height;
};

enum class ControlKind { Picture, Label, Edit };
enum class ControlFont { Form, Bold };  // the form's regular font, or bold
enum class ControlInk { WindowText, Blue };
enum class ControlGround { Form, ButtonFace, Light3D };  // a label's own background
// What a control stands for beyond its place and look: one of the two results
// that every recalculation writes, or nothing more.
enum class ControlRole { None, HingeResult, ServoResult };

struct ControlRow {
  const char* name;  // object name, as the design names the control
  ControlKind kind;
  Rect geometry;     // a label's width is that of its text in the design's font
  const char* text;  // stored text, UTF-8
  ControlFont font;
  ControlInk ink;
  ControlGround ground;
  const char* captionOf;  // a label's control that it names, else nullptr
  ControlRole role;
};

// The rows in creation order, which is also the stacking order: later rows
// lie above earlier ones.
std::span<const ControlRow> ControlTable();

// The row of the control with that name, or nullptr.
const ControlRow* FindControl(std::string_view name);

// The row of the result label with that role (HingeResult or ServoResult).
const ControlRow& ResultControl(ControlRole role);

// The row of the window's one picture, the diagram.
const ControlRow& PictureControl();

// The row of the label that names the control with that name, or nullptr.
const ControlRow* CaptionOf(std::string_view name);

// Whether a control belongs to the results: a label below the picture, under
// its double rule, that is a result, its caption or the heading over them.
// A phone keeps these together in a bar that stays on screen.
bool InResults(const ControlRow& row);

// An input field: its name (a row of the control table), the text of
// InputTexts it fills, and what a screen reader and a tooltip say about it.
struct FieldRow {
  const char* name;
  std::string InputTexts::*text;
  std::size_t offset;          // of that text in InputTexts, for the order check
  const char* accessibleName;  // the quantity, German
  const char* description;     // its unit, German
  const char* help;            // what to type, German
};

// The fields in tab order, which is also the order their texts are read in.
std::span<const FieldRow> FieldTable();

// The field that has the focus, with its whole text selected, when the window
// opens: the first in tab order, so that typing replaces the speed.
const FieldRow& StartField();

// The fields' stored texts, which the window starts with.
InputTexts StoredInputTexts();

// A field's tooltip: what to type, and that the decimal separator is ".".
std::string FieldToolTip(const FieldRow& field);

}  // namespace kestrova
