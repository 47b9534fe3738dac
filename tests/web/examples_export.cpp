// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Build tool for the page's tests, run under Node: the examples every front
// end's tests type, paste and drop into a window (form/examples), with what
// the page in one language shows then. Their own texts are German; in
// another language, what a fresh session of the page's says after the same
// edits, which the page's tests hold the page in that language against.
//   examples_export TAG OUT.json      (TAG: the language's, "en")

#include <fstream>
#include <string>
#include <string_view>

#include "form/examples/examples.h"
#include "form/session/error_box.h"
#include "form/session/window_session.h"
#include "form/wording/catalogue.h"
#include "json_text.h"
#include "support/rows_by_name.h"

namespace {

using namespace kestrova;

bool German() { return Spoken() == Language::German; }

// An example's edit as the page makes it: typed, or pasted, as much of it
// as a field holds.
void Make(WindowSession& session, const Edit& edit) {
  const FieldRow& field = *test::FindField(edit.field);
  std::string text(edit.text.substr(0, kFieldMaxLength));
  if (edit.pasted) text = std::string(session.Paste(field, text).value_or(text));
  (void)session.Change(field, text);
}

void NoteExampleJson(JsonText& json, const NoteExample& example) {
  WindowSession session(Layout::WindowAndList);
  const std::string text = ExampleText(example);
  Make(session, {example.field, text});
  const RowLook& note = session.Look(RowOf(example.on == RowRole::None ? RowRole::Readings : example.on));
  const std::string_view servo = session.Look(RowOf(RowRole::ServoResult)).tip;
  json.Open('{').Key("field").String(example.field).Key("text").String(example.text);
  json.Key("length").Number(example.length);
  json.Key("on").StringOrNull(example.on == RowRole::None ? nullptr : RowOf(example.on).name);
  json.Key("note").String(German() ? example.note : note.tip);
  json.Key("brief").String(German() ? example.brief : note.text);
  const std::string_view turn = servo.substr(servo.rfind('\n') + 1);  // the servo's turn, last in its tip
  json.Key("servoLine").String(German() || example.servoLine.empty() ? example.servoLine : turn).Close('}');
}

void FaultExampleJson(JsonText& json, const FaultExample& example) {
  json.Open('{').Key("what").String(example.what).Key("edits").Open('[');
  for (const TypedOver& edit : example.Edits()) {
    const std::string box = edit.box ? FaultBoxText(*edit.box) : "";
    json.Open('[').String(edit.field).String(edit.typed);
    json.StringOrNull(edit.box ? box.c_str() : nullptr).Close(']');
  }
  // "Eingabefehler" in the language spoken.
  json.Close(']').Key("results").Open('[').String(Say(example.hinge)).String(Say(example.servo)).Close(']');
  json.Close('}');
}

// In another language than the examples', all that the row says where the
// example looks, or null where the row is not shown.
void HelpExampleJson(JsonText& json, const HelpExample& example) {
  constexpr std::string_view kWhere[] = {"text", "tip", "inSight", "help"};  // in Said's order
  const auto where = static_cast<std::size_t>(example.where);
  json.Open('{').Key("what").String(example.what).Key("edits").Open('[');
  for (const Edit& e : example.Edits())
    json.Open('[').String(e.field).String(e.text).Flag(e.pasted).Close(']');
  json.Close(']').Key("row").String(example.row).Key("where").String(kWhere[where]);
  json.Key("line").String(example.line).Key("says").Flag(example.says);
  WindowSession session(Layout::WindowAndList);
  for (const Edit& e : example.Edits()) Make(session, e);
  const RowLook& look = session.Look(*test::FindRow(example.row));
  const std::string* said[] = {&look.text, &look.tip, &look.inSight, &look.help};
  if (!German()) json.Key("said").StringOrNull(look.shown ? said[where]->c_str() : nullptr);
  json.Close('}');
}

std::string Examples() {
  JsonText json;
  json.Open('{').Array("firstLineExamples", kFirstLineExamples,
                       [](JsonText& out, const FirstLineExample& example) {
                         out.Open('[').String(example.pasted).String(example.kept).Close(']');
                       });
  json.Array("faultExamples", kFaultExamples, FaultExampleJson);
  json.Array("noteExamples", kNoteExamples, NoteExampleJson);
  json.Array("helpExamples", kHelpExamples, HelpExampleJson);
  return json.Close('}').Text() + "\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  const std::string tag[] = {argv[1]};
  Speak(LanguageFor(tag));
  if (TagOf(Spoken()) != tag[0]) return 2;  // a language Kestrova does not have
  std::ofstream out(argv[2], std::ios::binary);
  out << Examples();
  return out ? 0 : 1;
}
