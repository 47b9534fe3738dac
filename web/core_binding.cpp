// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's way into the core, by typed calls: a change is its fields' new
// texts (UTF-8), each set on its own, then one run on them all that answers
// with one JSON text for JSON.parse, which lives until the next call. Nothing
// unwinds into JavaScript; the page calls only what EMSCRIPTEN_KEEPALIVE marks.

#include <emscripten/emscripten.h>

#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "form/rows/window.h"
#include "form/session/error_box.h"
#include "form/session/window_session.h"
#include "form/wording/catalogue.h"
#include "json_text.h"

namespace {

using namespace kestrova;

// The page's window session for its lifetime, the texts of the change to
// come, and the last answer, kept until the next call.
struct Page {
  WindowSession session{Layout::WindowAndList};
  std::vector<FieldText> staged;
  std::string answer;
};
Page& The() {
  static Page page;
  return page;
}
const char* Kept(std::string text) { return (The().answer = std::move(text)).c_str(); }

// A field or a row by its place, from 0, or nullptr for none (a place below 0 wraps past the end).
template <typename Rows>
auto* At(Rows rows, int index) {
  return static_cast<std::size_t>(index) < rows.size() ? &rows[static_cast<std::size_t>(index)] : nullptr;
}

// The rows to draw anew, each by its place in the table with the parts it
// has, as {"rows":[…], left open for the rest of the answer.
JsonText Updates(const std::vector<RowUpdate>& rows) {
  JsonText json;
  json.Open('{').Key("rows").Open('[');
  for (const RowUpdate& update : rows) {
    json.Open('{').Key("row").Number(RowIndex(*update.row)).Key("shown").Flag(update.shown);
    if (update.text) json.Key("text").String(*update.text);
    if (update.tip) json.Key("tip").String(*update.tip);
    if (update.help) json.Key("help").String(*update.help);
    if (update.inSight) json.Key("inSight").String(*update.inSight);
    if (update.after != nullptr) json.Key("after").Number(RowIndex(*update.after));
    json.Close('}');
  }
  json.Close(']');
  return json;
}

}  // namespace

extern "C" {

// The page's language, by its tag ("de", "en"), said once before any other
// call: the session opens in it.
EMSCRIPTEN_KEEPALIVE void kestrova_speak(const char* tag) {
  const std::string preferred[] = {tag};
  Speak(LanguageFor(preferred));
}

// What the window shows as it opens, beyond the page's markup: {"rows":[…]}.
EMSCRIPTEN_KEEPALIVE const char* kestrova_opening() {
  return Kept(Updates(The().session.Opening()).Close('}').Text());
}

// A field's new text (its place in tab order, from 0), for the next change.
EMSCRIPTEN_KEEPALIVE void kestrova_set_text(int field, const char* text) {
  if (const FieldRow* row = At(FieldTable(), field)) The().staged.push_back({row, text});
}

// One run on the texts set since the last: the rows to draw anew, and the
// error box's text and the field (by its place) that has the focus after it:
// {"rows":[{"row":1,"shown":true,"text":…,"tip":…,"help":…,"inSight":…},…],
//  "box":{"text":…,"focusAfter":0}}.
EMSCRIPTEN_KEEPALIVE const char* kestrova_change() {
  auto& [session, staged, kept] = The();
  // One text is a field's change, which a paste's note outlasts; more are a link's.
  const kestrova::Answer answer =
      staged.size() == 1 ? session.Change(*staged[0].field, staged[0].text) : session.Change(staged);
  staged.clear();
  JsonText json = Updates(answer.rows);
  if (answer.box) {
    json.Key("box").Open('{').Key("text").String(answer.box->text);
    json.Key("focusAfter").Number(FieldIndex(*answer.box->focusAfter)).Close('}');
  }
  return Kept(json.Close('}').Text());
}

// Where a row that stands after another begins, and how far it may reach,
// given that row's right edge now, in the window's own units: [left, room].
// The page's style sheet cuts its text at its room.
EMSCRIPTEN_KEEPALIVE const char* kestrova_place(int row, int afterRight) {
  const Row* placed = At(RowTable(), row);
  if (placed == nullptr) return Kept("null");
  const Rect place = PlaceFor(*placed, placed->geometry, INT_MAX, kTextHeight, afterRight);
  return Kept(JsonText().Open('[').Number(place.left).Number(place.width).Close(']').Text());
}

// The user is in this field now (its place in tab order, from 0).
EMSCRIPTEN_KEEPALIVE void kestrova_enter(int field) {
  if (const FieldRow* row = At(FieldTable(), field)) The().session.Enter(*row);
}

// What a field (by its place) takes from a pasted or dropped text: its first
// line, or nothing (a null pointer) when the browser's own paste is right.
EMSCRIPTEN_KEEPALIVE const char* kestrova_paste(int field, const char* pasted) {
  const FieldRow* row = At(FieldTable(), field);
  const std::optional<std::string_view> line = row ? The().session.Paste(*row, pasted) : std::nullopt;
  return line ? Kept(std::string(*line)) : nullptr;
}

// The error box's caption, from the page's path.
EMSCRIPTEN_KEEPALIVE const char* kestrova_app_title(const char* path) { return Kept(AppTitle(path)); }

}  // extern "C"
