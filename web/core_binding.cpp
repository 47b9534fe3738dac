// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's way into the core: one HingeModel and the eight field texts for
// the page's lifetime, and one run of form/'s recalculation per change: a
// field's new text, or the texts of a link the page was opened with. Faults
// come back as what the error box shows; nothing unwinds into JavaScript.
// Texts are UTF-8, as the page's fields give them. The functions marked
// EMSCRIPTEN_KEEPALIVE are the whole of what the page can call.

#include <emscripten/emscripten.h>

#include <cstddef>
#include <string>
#include <variant>

#include "form/app_title.h"
#include "form/control_table.h"
#include "form/recalculation.h"
#include "form/result_tips.h"

namespace {

using namespace kestrova;

// What the page shows, as parts of one text: the fault's kind name (empty
// after a sound run), then both result texts, both tooltips and both notes
// (the tooltips' numbers, shown as text on a phone), or the box's text.
constexpr char kSeparator = '\x1f';

struct Page {
  HingeModel model;  // carries the hinge angle from run to run, as the window's does
  InputTexts texts = StoredInputTexts();
  std::string room;  // where the page writes a text before a call
  std::string answer;
};

Page& ThePage() {
  static Page page;
  return page;
}

std::string_view RoomText(int bytes) {
  const std::string& room = ThePage().room;
  return std::string_view(room).substr(0, bytes < 0 ? 0 : static_cast<std::size_t>(bytes));
}

}  // namespace

extern "C" {

// Room for a text of the given length in bytes, plus its terminating zero,
// for the page to write into before a call that takes a text. The room
// stays where it is until a longer text asks for more.
EMSCRIPTEN_KEEPALIVE char* kestrova_text_room(int bytes) {
  std::string& room = ThePage().room;
  const std::size_t needed = static_cast<std::size_t>(bytes < 0 ? 0 : bytes) + 1;
  if (room.size() < needed) room.resize(needed);
  return room.data();
}

// Sets the text of field (0 to 7, in tab order) to the `bytes` bytes in the
// room, without a run: the texts of a link, all but the last, which opening
// it sets before its one run. A field that does not exist changes nothing.
EMSCRIPTEN_KEEPALIVE void kestrova_set(int field, int bytes) {
  const auto fields = FieldTable();
  if (field < 0 || static_cast<std::size_t>(field) >= fields.size()) return;
  ThePage().texts.*fields[static_cast<std::size_t>(field)].text = RoomText(bytes);
}

// One change: field (0 to 7, in tab order) now holds the text of `bytes`
// bytes in the room. Recalculates and returns what to show (see kSeparator);
// a field that does not exist changes nothing and returns an empty text.
EMSCRIPTEN_KEEPALIVE const char* kestrova_change(int field, int bytes) {
  Page& page = ThePage();
  const auto fields = FieldTable();
  if (field < 0 || static_cast<std::size_t>(field) >= fields.size()) return "";
  kestrova_set(field, bytes);
  const Recalculation run = Recalculate(page.model, page.texts);
  if (const auto* fault = std::get_if<ShownFault>(&run)) {
    page.answer = std::string(FaultName(fault->kind)) + kSeparator + fault->boxText;
  } else {
    const auto& shown = std::get<ShownResults>(run);
    const ResultTips notes = ResultNotes(shown.values);
    page.answer = std::string() + kSeparator + shown.hinge + kSeparator + shown.servo + kSeparator +
                  shown.tips.hinge + kSeparator + shown.tips.servo + kSeparator + notes.hinge + kSeparator +
                  notes.servo;
  }
  return page.answer.c_str();
}

// The title for the error box's caption, from the page's path of `bytes`
// bytes in the room.
EMSCRIPTEN_KEEPALIVE const char* kestrova_app_title(int bytes) {
  Page& page = ThePage();
  page.answer = AppTitle(RoomText(bytes));
  return page.answer.c_str();
}

}  // extern "C"
