// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form/session/window_session.h"

#include <array>
#include <utility>

#include "form/session/error_box.h"
#include "form/wording/notes.h"
#include "form/wording/result_tips.h"

namespace kestrova {
namespace {

// How a row is made: with its stored text, no tip, and, for a note, hidden.
// A field's look has no text: its text is the user's.
RowLook MadeLook(const Row& row) {
  return {row.kind == RowKind::Edit ? "" : row.text, "", "", row.kind != RowKind::Note};
}

RowLook NoteLook(Note note) {
  const bool shown = !note.full.empty();
  return {std::move(note.brief), std::move(note.full), "", shown};
}

using Changed = std::array<bool, kRowCount>;

RowUpdate UpdateOf(const Row& row, const RowLook& look, bool list) {
  RowUpdate update{&row, {}, {}, {}, look.shown, AfterOf(row)};
  if (row.kind != RowKind::Edit) {
    update.text = look.text;
    update.tip = look.tip;
  }
  if (list && row.kind != RowKind::Note) update.inSight = look.inSight;
  return update;
}

// The rows changed, in the table's order, with each shown row that stands
// after a changed one, whose place follows it.
std::vector<RowUpdate> UpdatesOf(const Looks& looks, const Changed& changed, bool list) {
  std::vector<RowUpdate> updates;
  for (const Row& row : RowTable()) {
    const std::size_t at = RowIndex(row);
    const Row* after = AfterOf(row);
    if (changed[at] || (after != nullptr && changed[RowIndex(*after)] && looks[at].shown))
      updates.push_back(UpdateOf(row, looks[at], list));
  }
  return updates;
}

// The looks of one change: each set only where it differs from the row's
// look so far, which marks the row changed.
class ChangedLooks {
 public:
  ChangedLooks(Looks& looks, Layout layout) : looks_(looks), list_(layout == Layout::WindowAndList) {}

  // Every look the texts as read give, and their run's unless it faulted:
  // then the results keep what they show.
  void Fill(const InputTexts& texts, const InputReadings& readings, const RecalcResult* run) {
    const ServoTurn turn = ServoTurnOf(readings);
    if (run != nullptr) {
      for (const RowRole role : {RowRole::HingeResult, RowRole::ServoResult}) {
        std::string lines = ResultLines(role, run->values, turn);
        std::string tip = ResultTip(run->values, lines);
        Set(RowOf(role), {role == RowRole::HingeResult ? run->hinge : run->servo, std::move(tip),
                          list_ ? std::move(lines) : "", true});
      }
    }
    std::array<Note, kFieldCount> notes;
    for (const FieldRow& field : FieldTable()) {
      Note& note = notes[FieldIndex(field)];
      note = ReadingNote(field, texts.*field.text, readings.*field.reading);
      if (list_) Set(*field.row, {"", "", note.full, true});
    }
    Set(RowOf(RowRole::Readings), NoteLook(Gathered(notes)));
    Set(RowOf(RowRole::Linkage), NoteLook(LinkageNote(turn, readings)));
  }

  [[nodiscard]] std::vector<RowUpdate> Updates() const { return UpdatesOf(looks_, changed_, list_); }

 private:
  void Set(const Row& row, RowLook look) {
    RowLook& was = looks_[RowIndex(row)];
    if (was == look) return;
    was = std::move(look);
    changed_[RowIndex(row)] = true;
  }

  Looks& looks_;
  bool list_;
  Changed changed_{};
};

}  // namespace

WindowSession::WindowSession(Layout layout)
    : layout_(layout), texts_(StoredInputTexts()), entered_(&StartField()) {
  for (const Row& row : RowTable()) looks_[RowIndex(row)] = MadeLook(row);
  HingeModel fresh;
  InputReadings readings;
  const RecalcResult run = RecalcRun(fresh, texts_, &readings);
  ChangedLooks(looks_, layout_).Fill(texts_, readings, &run);
}

std::vector<RowUpdate> WindowSession::Opening() const {
  Changed changed{};
  for (const Row& row : RowTable()) changed[RowIndex(row)] = looks_[RowIndex(row)] != MadeLook(row);
  return UpdatesOf(looks_, changed, layout_ == Layout::WindowAndList);
}

Answer WindowSession::Change(const FieldRow& field, std::string text) {
  texts_.*field.text = std::move(text);
  return Recalculate();
}

Answer WindowSession::Change(std::span<const FieldText> changed) {
  for (const FieldText& change : changed) texts_.*change.field->text = change.text;
  return Recalculate();
}

// Each text is read once, for the run and for the notes; the notes come
// whichever way the run goes.
Answer WindowSession::Recalculate() {
  Answer answer;
  InputReadings readings;
  std::optional<RecalcResult> run;
  try {
    run = RecalcRun(model_, texts_, &readings);
  } catch (const EMathError& fault) {
    answer.box = FaultBox{fault.kind(), ErrorBoxText(fault.what()), entered_};
  }
  ChangedLooks change(looks_, layout_);
  change.Fill(texts_, readings, run ? &*run : nullptr);
  answer.rows = change.Updates();
  return answer;
}

std::string_view FirstLine(std::string_view text) { return text.substr(0, text.find_first_of("\r\n")); }

std::optional<std::string_view> WindowSession::Pasted(std::string_view text) {
  const std::string_view line = FirstLine(text);
  if (line.size() == text.size()) return std::nullopt;
  return line;
}

}  // namespace kestrova
