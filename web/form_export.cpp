// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Build tool, run under Node: the window as data in one language, every
// decision of form/ made, which the page in that language is rendered from
// and its tests read: caption, size, colours, font; every row with its
// place, room, look and role, and the tip and lines it opens with; the
// fields; the results; the page's own texts and its error boxes'. (The
// examples the page's tests type come from tests/web/examples_export.cpp.)
//   form_export TAG PAGE OUT.json      (TAG: the language's, "de"; PAGE: its page's file name)

#include <fstream>
#include <string_view>
#include <utility>

#include "form/rows/version.h"
#include "form/rows/window.h"
#include "form/session/error_box.h"
#include "form/session/window_session.h"
#include "form/wording/catalogue.h"
#include "form/wording/page_lines.h"
#include "json_text.h"

namespace {

using namespace kestrova;

std::string_view KindName(RowKind kind) {
  return kind == RowKind::Picture ? "picture"
         : kind == RowKind::Label ? "label"
         : kind == RowKind::Edit  ? "edit"
                                  : "note";
}

std::string_view GroundName(RowGround ground) {
  return ground == RowGround::Form ? "form" : ground == RowGround::ButtonFace ? "buttonFace" : "light3D";
}

// The name by which the page knows a result (its markup's data-result), or
// nullptr for a row that is none.
const char* ResultName(RowRole role) {
  return role == RowRole::HingeResult ? "hinge" : role == RowRole::ServoResult ? "servo" : nullptr;
}

JsonText& Place(JsonText& json, const Rect& place) {
  json.Open('[').Number(place.left).Number(place.top).Number(place.width).Number(place.height);
  return json.Close(']');
}

void Colour(JsonText& json, std::string_view name, Rgb rgb) {
  constexpr char kHex[] = "0123456789abcdef";
  std::string hex = "#";
  for (const int part : {rgb.red, rgb.green, rgb.blue}) hex += {kHex[part / 16], kHex[part % 16]};
  json.Key(name).String(hex);
}

void RowJson(JsonText& json, const Row& row, const RowLook& look) {
  json.Open('{').Key("name").String(row.name).Key("kind").String(KindName(row.kind)).Key("place");
  Place(json, row.geometry).Key("room").Number(RoomOf(row)).Key("text").String(Say(row.text));
  json.Key("bold").Flag(row.font == RowFont::Bold);
  json.Key("blue").Flag(row.ink == RowInk::Blue).Key("ground").String(GroundName(row.ground));
  const Row* caption = CaptionOf(row);
  json.Key("captionOf").StringOrNull(row.captionOf);
  json.Key("caption").StringOrNull(caption ? caption->name : nullptr);
  json.Key("after").StringOrNull(row.after).Key("result").StringOrNull(ResultName(row.role));
  json.Key("inResults").Flag(InResults(row)).Key("inList").Flag(InList(row));
  json.Key("tip").String(look.tip).Key("inSight").String(look.inSight).Close('}');
}

void FieldJson(JsonText& json, const FieldRow& field, const RowLook& look) {
  json.Open('{').Key("id").String(field.name).Key("name").String(Say(field.accessibleName));
  json.Key("unit").String(Say(field.description)).Key("text").String(field.row->text);
  json.Key("toolTip").String(look.tip).Key("help").String(look.help).Key("place");
  Place(json, field.row->geometry).Close('}');
}

void Result(JsonText& json, const WindowSession& session, RowRole role) {
  const Row& row = RowOf(role);
  json.Key(ResultName(role)).Open('{').Key("id").String(row.name);
  json.Key("caption").String(Say(CaptionOf(row)->text)).Key("text").String(row.text);
  json.Key("toolTip").String(session.Look(row).tip).Key("note").String(session.Look(row).inSight).Close('}');
}

std::string Form(std::string_view page) {
  const WindowSession session(Layout::WindowAndList);
  JsonText json;
  json.Open('{').Key("page").String(page).Key("lang").String(TagOf(Spoken()));
  json.Key("language").String(Say(kLanguageName)).Key("name").String(kProductName);
  json.Key("caption").String(WindowCaption()).Key("shownOn").Open('{');
  for (const auto& [formFactor, text] : {std::pair{"wide", kShownInABrowser}, {"narrow", kShownOnAPhone}})
    json.Key(formFactor).String(Fill(Say(text), {{"caption", WindowCaption()}}));
  json.Close('}');
  json.Key("size").Open('[').Number(kClientWidth).Number(kClientHeight).Close(']').Key("colours").Open('{');
  const std::pair<std::string_view, Rgb> colours[] = {
      {"silver", kSilver}, {"blue", kBlue}, {"light3D", kLight3D}, {"face", kFace}, {"maroon", kMaroon}};
  for (const auto& [name, rgb] : colours) Colour(json, name, rgb);
  json.Close('}').Key("font").Open('{').Key("families").Open('[');
  for (const char* family : kFontFamilies) json.String(family);
  json.Close(']').Key("pixelSize").Number(kFontPixelSize).Key("textHeight").Number(kTextHeight).Close('}');
  json.Key("loading").String(Say(kPageLoading)).Key("newVersion").String(Say(kPageNewVersion));
  json.Key("coreFailed").String(Say(kPageCoreFailed)).Key("fieldMaxLength").Number(kFieldMaxLength);
  json.Key("linkMaxLength").Number(kLinkMaxLength).Key("startField").String(WindowSession::StartField().name);
  json.Array("rows", RowTable(), [&](JsonText& out, const Row& r) { RowJson(out, r, session.Look(r)); });
  json.Array("fields", FieldTable(),
             [&](JsonText& out, const FieldRow& field) { FieldJson(out, field, session.Look(*field.row)); });
  json.Key("results").Open('{');
  for (const RowRole role : {RowRole::HingeResult, RowRole::ServoResult}) Result(json, session, role);
  json.Close('}').Key("boxTexts").Open('{');
  json.Key("zeroDivide").String(FaultBoxText(MathFault::ZeroDivide));
  json.Key("invalidOp").String(FaultBoxText(MathFault::InvalidOp));
  json.Key("overflow").String(FaultBoxText(MathFault::Overflow)).Close('}');
  return json.Close('}').Text() + "\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) return 2;
  const std::string tag[] = {argv[1]};
  kestrova::Speak(kestrova::LanguageFor(tag));
  if (kestrova::TagOf(kestrova::Spoken()) != tag[0]) return 2;  // a language Kestrova does not have
  std::ofstream out(argv[3], std::ios::binary);
  out << Form(argv[2]);
  return out ? 0 : 1;
}
