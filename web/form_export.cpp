// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Build tool: writes the window as data, every decision of form/ made, for
// the page's build to render the page from and for the page's tests to
// read instead of copying: caption, size, colours and font; every row with
// its place, text, look and role, and the tip and lines it opens with; the
// fields in tab order with their stored texts and help; the results; the
// page's quiet lines; and the examples every front end's tests type.
// Runs under Node at build time.
//   form_export PAGE OUT.json      (PAGE: the page's file name)

#include <fstream>
#include <string_view>

#include "form/examples/examples.h"
#include "form/rows/version.h"
#include "form/rows/window.h"
#include "form/session/error_box.h"
#include "form/session/window_session.h"
#include "form/wording/field_help.h"
#include "form/wording/page_lines.h"
#include "json_text.h"

namespace {

using namespace kestrova;

std::string_view KindName(RowKind kind) {
  switch (kind) {
    case RowKind::Picture:
      return "picture";
    case RowKind::Label:
      return "label";
    case RowKind::Edit:
      return "edit";
    case RowKind::Note:
      break;
  }
  return "note";
}

std::string_view GroundName(RowGround ground) {
  switch (ground) {
    case RowGround::Form:
      return "form";
    case RowGround::ButtonFace:
      return "buttonFace";
    case RowGround::Light3D:
      break;
  }
  return "light3D";
}

// The name by which the page knows a result (its markup's data-result), or
// null for a row that is none.
void ResultName(JsonText& json, RowRole role) {
  if (role == RowRole::HingeResult) json.String("hinge");
  else if (role == RowRole::ServoResult) json.String("servo");
  else json.Null();
}

void NameOr(JsonText& json, const char* name) {
  if (name != nullptr) json.String(name);
  else json.Null();
}

void Place(JsonText& json, const Rect& place) {
  json.Open('[').Number(place.left).Number(place.top).Number(place.width).Number(place.height).Close(']');
}

void Colour(JsonText& json, std::string_view name, Rgb rgb) {
  constexpr char kHex[] = "0123456789abcdef";
  std::string hex = "#";
  for (const int part : {rgb.red, rgb.green, rgb.blue}) hex += {kHex[part / 16], kHex[part % 16]};
  json.Key(name).String(hex);
}

void RowJson(JsonText& json, const Row& row, const RowLook& look) {
  json.Open('{').Key("name").String(row.name).Key("kind").String(KindName(row.kind)).Key("place");
  Place(json, row.geometry);
  json.Key("text").String(row.text).Key("bold").Flag(row.font == RowFont::Bold);
  json.Key("blue").Flag(row.ink == RowInk::Blue).Key("ground").String(GroundName(row.ground));
  NameOr(json.Key("captionOf"), row.captionOf);
  const Row* caption = CaptionOf(row);
  NameOr(json.Key("caption"), caption != nullptr ? caption->name : nullptr);
  NameOr(json.Key("after"), row.after);
  ResultName(json.Key("result"), row.role);
  json.Key("inResults").Flag(InResults(row)).Key("tip").String(look.tip).Key("inSight").String(look.inSight);
  json.Close('}');
}

void FieldJson(JsonText& json, const FieldRow& field) {
  json.Open('{').Key("id").String(field.name).Key("name").String(field.accessibleName);
  json.Key("unit").String(field.description).Key("text").String(field.row->text);
  json.Key("toolTip").String(FieldToolTip(field)).Key("place");
  Place(json, field.row->geometry);
  json.Close('}');
}

void Result(JsonText& json, const WindowSession& session, RowRole role) {
  const Row& row = RowOf(role);
  const RowLook& look = session.Look(row);
  json.Key(role == RowRole::HingeResult ? "hinge" : "servo").Open('{').Key("id").String(row.name).Key("caption").String(CaptionOf(row)->text);
  json.Key("text").String(row.text).Key("toolTip").String(look.tip).Key("note").String(look.inSight).Close('}');
}

void NoteExampleJson(JsonText& json, const NoteExample& example) {
  json.Open('{').Key("field").String(example.field).Key("text").String(example.text);
  json.Key("length").Number(static_cast<long long>(example.length));
  NameOr(json.Key("on"), example.on == RowRole::None ? nullptr : RowOf(example.on).name);
  json.Key("note").String(example.note).Key("brief").String(example.brief);
  json.Key("servoLine").String(example.servoLine).Close('}');
}

void FaultExampleJson(JsonText& json, const FaultExample& example) {
  json.Open('{').Key("what").String(example.what).Key("edits").Open('[');
  for (const TypedOver& edit : example.Edits()) {
    json.Open('[').String(edit.field).String(edit.typed);
    if (edit.box) json.String(FaultBoxText(*edit.box));
    else json.Null();
    json.Close(']');
  }
  json.Close(']').Key("results").Open('[').String(example.hinge).String(example.servo).Close(']').Close('}');
}

template <typename Items, typename Item>
void Array(JsonText& json, std::string_view name, const Items& items, Item item) {
  json.Key(name).Open('[');
  for (const auto& each : items) item(json, each);
  json.Close(']');
}

std::string Form(std::string_view page) {
  const WindowSession session(Layout::WindowAndList);
  JsonText json;
  json.Open('{').Key("page").String(page).Key("name").String(kProductName).Key("caption").String(WindowCaption());
  json.Key("size").Open('[').Number(kClientWidth).Number(kClientHeight).Close(']').Key("colours").Open('{');
  Colour(json, "silver", kSilver);
  Colour(json, "blue", kBlue);
  Colour(json, "light3D", kLight3D);
  Colour(json, "face", kFace);
  Colour(json, "maroon", kMaroon);
  json.Close('}').Key("font").Open('{').Key("families").Open('[');
  for (const char* family : kFontFamilies) json.String(family);
  json.Close(']').Key("pixelSize").Number(kFontPixelSize).Key("textHeight").Number(kTextHeight).Close('}');
  json.Key("loading").String(kPageLoading).Key("newVersion").String(kPageNewVersion);
  json.Key("coreFailed").String(kPageCoreFailed).Key("fieldMaxLength").Number(kFieldMaxLength);
  json.Key("linkMaxLength").Number(kLinkMaxLength).Key("startField").String(WindowSession::StartField().name);
  Array(json, "rows", RowTable(), [&](JsonText& out, const Row& row) { RowJson(out, row, session.Look(row)); });
  Array(json, "fields", FieldTable(), FieldJson);
  json.Key("results").Open('{');
  Result(json, session, RowRole::HingeResult);
  Result(json, session, RowRole::ServoResult);
  json.Close('}').Key("boxTexts").Open('{');
  json.Key("zeroDivide").String(FaultBoxText(MathFault::ZeroDivide));
  json.Key("invalidOp").String(FaultBoxText(MathFault::InvalidOp));
  json.Key("overflow").String(FaultBoxText(MathFault::Overflow)).Close('}');
  Array(json, "firstLineExamples", kFirstLineExamples, [](JsonText& out, const FirstLineExample& example) {
    out.Open('[').String(example.pasted).String(example.kept).Close(']');
  });
  Array(json, "faultExamples", kFaultExamples, FaultExampleJson);
  Array(json, "noteExamples", kNoteExamples, NoteExampleJson);
  return json.Close('}').Text() + "\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  std::ofstream out(argv[2], std::ios::binary);
  out << Form(argv[1]);
  return out ? 0 : 1;
}
