#pragma once

// The main window's controls as one table: what each is, where it stands,
// what it says and how it looks. The rows are in creation order, which is
// also the stacking order: later rows lie above earlier ones.

#include <QRect>
#include <span>

namespace kestrova {

enum class ControlKind { Picture, Label, Edit };
enum class ControlFont { Form, Bold };  // the form's regular font, or bold
enum class ControlInk { WindowText, Blue };
enum class ControlGround { Form, ButtonFace, Light3D };  // a label's own background

struct ControlRow {
  const char* name;  // object name, as the design names the control
  ControlKind kind;
  QRect geometry;    // left, top, width, height; a label's width fits its text
  const char* text;  // stored text, UTF-8
  ControlFont font;
  ControlInk ink;
  ControlGround ground;
  const char* captionOf;  // a label's control that it names, else nullptr
};

std::span<const ControlRow> ControlTable();

// What a screen reader and a tooltip say about an input field.
struct FieldHelp {
  const char* name;            // the field's object name
  const char* accessibleName;  // the quantity, German
  const char* description;     // its unit, German
  const char* toolTip;         // what to type, German
};

// One row per field, in tab order, which is also the order their texts are
// read in.
std::span<const FieldHelp> FieldHelpTable();

}  // namespace kestrova
