// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's way into the core: the page's window session for its
// lifetime, and typed calls for what the user does. A change is its fields'
// new texts, each handed over on its own (UTF-8), then one call that runs on
// them all and answers with one JSON text, which the page reads with
// JSON.parse; an answer lives until the next call. Nothing unwinds into
// JavaScript. The functions marked EMSCRIPTEN_KEEPALIVE are the whole of
// what the page can call.

#include <emscripten/emscripten.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "form/rows/window.h"
#include "form/session/app_title.h"
#include "form/session/window_session.h"
#include "json_text.h"

namespace {

using namespace kestrova;

WindowSession& Session() {
  static WindowSession session(Layout::WindowAndList);
  return session;
}

// The texts of the change to come.
std::vector<FieldText>& Staged() {
  static std::vector<FieldText> staged;
  return staged;
}

// An answer for the page, kept until the next call.
const char* Kept(std::string text) {
  static std::string answer;
  answer = std::move(text);
  return answer.c_str();
}

const FieldRow* Field(int index) {
  const auto fields = FieldTable();
  if (index < 0 || static_cast<std::size_t>(index) >= fields.size()) return nullptr;
  return &fields[static_cast<std::size_t>(index)];
}

// A row to draw anew, by its place in the table, with the parts it has.
void Write(JsonText& json, const RowUpdate& update) {
  json.Open('{').Key("row").Number(static_cast<long long>(RowIndex(*update.row)));
  json.Key("shown").Flag(update.shown);
  if (update.text) json.Key("text").String(*update.text);
  if (update.tip) json.Key("tip").String(*update.tip);
  if (update.inSight) json.Key("inSight").String(*update.inSight);
  if (update.after != nullptr) json.Key("after").Number(static_cast<long long>(RowIndex(*update.after)));
  json.Close('}');
}

}  // namespace

extern "C" {

// A field's new text (its place in tab order, from 0), for the next change.
EMSCRIPTEN_KEEPALIVE void kestrova_set_text(int field, const char* text) {
  if (const FieldRow* row = Field(field)) Staged().push_back({row, text});
}

// One run on the texts set since the last: the rows to draw anew, and the
// error box's text and the field, by its place in tab order, that has the
// focus once it is closed:
// {"rows":[{"row":1,"shown":true,"text":…,"tip":…,"inSight":…},…],
//  "box":{"text":…,"focusAfter":0}}.
EMSCRIPTEN_KEEPALIVE const char* kestrova_change() {
  const kestrova::Answer answer = Session().Change(Staged());
  Staged().clear();
  JsonText json;
  json.Open('{').Key("rows").Open('[');
  for (const RowUpdate& update : answer.rows) Write(json, update);
  json.Close(']');
  if (answer.box) {
    json.Key("box").Open('{').Key("text").String(answer.box->text);
    json.Key("focusAfter").Number(static_cast<long long>(FieldIndex(*answer.box->focusAfter))).Close('}');
  }
  return Kept(json.Close('}').Text());
}

// Where a row that stands after another begins, and how far it may reach,
// given that row's right edge now, in the window's own units: [left, room].
// The page's style sheet cuts its text at its room.
EMSCRIPTEN_KEEPALIVE const char* kestrova_place(int row, int afterRight) {
  const auto rows = RowTable();
  if (row < 0 || static_cast<std::size_t>(row) >= rows.size()) return Kept("null");
  const Row& placed = rows[static_cast<std::size_t>(row)];
  const Rect place = PlaceFor(placed, placed.geometry, std::numeric_limits<int>::max(), kTextHeight, afterRight);
  return Kept(JsonText().Open('[').Number(place.left).Number(place.width).Close(']').Text());
}

// The user is in this field now (its place in tab order, from 0).
EMSCRIPTEN_KEEPALIVE void kestrova_enter(int field) {
  if (const FieldRow* row = Field(field)) Session().Enter(*row);
}

// What a field takes from a text pasted or dropped: its first line, or
// nothing (a null pointer) when the browser's own paste is right.
EMSCRIPTEN_KEEPALIVE const char* kestrova_paste(const char* pasted) {
  const std::optional<std::string_view> line = WindowSession::Pasted(pasted);
  return line ? Kept(std::string(*line)) : nullptr;
}

// The error box's caption, from the page's path.
EMSCRIPTEN_KEEPALIVE const char* kestrova_app_title(const char* path) { return Kept(AppTitle(path)); }

}  // extern "C"
