// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form/session/window_session.h"

#include <algorithm>
#include <array>
#include <utility>

#include "form/session/error_box.h"
#include "form/wording/catalogue.h"
#include "form/wording/help.h"
#include "form/wording/notes.h"
#include "form/wording/result_tips.h"

namespace kestrova {
namespace {

// How a row is made: with its stored text, no tip, and, for a note, hidden.
// A field's look has no text: its text is the user's.
RowLook MadeLook(const Row& row) {
  return {row.kind == RowKind::Edit ? "" : row.text, "", "", "", row.kind != RowKind::Note};
}

RowLook NoteLook(Note note) {
  const bool shown = !note.full.empty();
  return {std::move(note.brief), std::move(note.full), "", "", shown};
}

using Changed = std::array<bool, kRowCount>;

RowUpdate UpdateOf(const Row& row, const RowLook& look, bool list) {
  RowUpdate update{&row, {}, look.tip, {}, {}, look.shown, AfterOf(row)};
  if (row.kind != RowKind::Edit) update.text = look.text;
  if (list && row.kind == RowKind::Edit) update.help = look.help;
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
  // then the results keep what they show, and so does the reason for an
  // "Eingabefehler" they show. A field a paste left lines out of says so.
  // Only a field's help that follows a changed text is said anew (none
  // changed: every one).
  void Fill(const InputTexts& texts, const InputReadings& readings, const RecalcResult* run, bool inputError,
            const FieldRow* pasted, std::span<const FieldRow* const> changed) {
    const ServoTurn turn = ServoTurnOf(readings);
    if (run != nullptr) {
      for (const RowRole role : {RowRole::HingeResult, RowRole::ServoResult}) {
        ResultWords words = ResultHelp(role, run->values, readings, turn);
        // "Eingabefehler" in the language spoken; a number is the same in every one.
        std::string text = run->values.inputError         ? std::string(Say(kInputErrorText))
                           : role == RowRole::HingeResult ? run->hinge
                                                          : run->servo;
        Set(RowOf(role),
            {std::move(text), std::move(words.tip), "", list_ ? std::move(words.inSight) : "", true});
      }
    }
    // What each field says of its text, in tab order; the first in sight
    // under "Ergebnisse:" (where the reason for "Eingabefehler" goes first),
    // with all of them in its tip, the others after the hinge moment.
    std::vector<Note> notes;
    if (inputError) notes.push_back(InputErrorNote());
    for (const FieldRow& field : FieldTable()) {
      Note reading = ReadingNote(field, texts.*field.text, readings.*field.reading);
      Note paste = &field == pasted ? PasteNote(field) : Note{};
      const bool follows =
          changed.empty() || std::any_of(changed.begin(), changed.end(),
                                         [&](const FieldRow* other) { return HelpFollows(field, *other); });
      if (follows) {
        FieldWords words = FieldHelp(field, readings);
        SetPart(*field.row, &RowLook::tip, std::move(words.tip));
        if (list_) SetPart(*field.row, &RowLook::help, std::move(words.help));
      }
      if (list_) {
        std::string own = reading.full;
        if (!own.empty() && !paste.full.empty()) own += '\n';
        SetPart(*field.row, &RowLook::inSight, own += paste.full);
      }
      for (Note* note : {&reading, &paste}) {
        if (!note->full.empty()) notes.push_back(std::move(*note));
      }
    }
    const std::span<const Note> all = notes;
    Note first = all.empty() ? Note{} : Note{all.front().brief, Gathered(all).full};
    Set(RowOf(RowRole::Readings), NoteLook(std::move(first)));
    Set(RowOf(RowRole::MoreReadings), NoteLook(all.empty() ? Note{} : Gathered(all.subspan(1))));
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
  void SetPart(const Row& row, std::string RowLook::*part, std::string text) {
    std::string& was = looks_[RowIndex(row)].*part;
    if (was == text) return;
    was = std::move(text);
    changed_[RowIndex(row)] = true;
  }

  Looks& looks_;
  bool list_;
  Changed changed_{};
};

}  // namespace

WindowSession::WindowSession(Layout layout)
    : layout_(layout), texts_(StoredInputTexts()), entered_(&StartField()) {
  // A label says its text in the language spoken, which the window draws
  // as it opens where that is not the text it was made with.
  for (const Row& row : RowTable()) {
    looks_[RowIndex(row)] = MadeLook(row);
    if (row.kind == RowKind::Label) looks_[RowIndex(row)].text = Say(row.text);
  }
  HingeModel fresh;
  InputReadings readings;
  const RecalcResult run = RecalcRun(fresh, texts_, &readings);
  ChangedLooks(looks_, layout_).Fill(texts_, readings, &run, run.values.inputError, nullptr, {});
}

std::vector<RowUpdate> WindowSession::Opening() const {
  Changed changed{};
  for (const Row& row : RowTable()) changed[RowIndex(row)] = looks_[RowIndex(row)] != MadeLook(row);
  return UpdatesOf(looks_, changed, layout_ == Layout::WindowAndList);
}

Answer WindowSession::Change(const FieldRow& field, std::string text) {
  texts_.*field.text = std::move(text);
  // The change a paste made keeps its note, the next one of that field ends it.
  if (pasted_ == &field && std::exchange(pasteChanged_, true)) pasted_ = nullptr;
  const FieldRow* changed[] = {&field};
  return Recalculate(changed);
}

Answer WindowSession::Change(std::span<const FieldText> changed) {
  std::vector<const FieldRow*> fields;
  for (const FieldText& change : changed) {
    texts_.*change.field->text = change.text;
    if (pasted_ == change.field) pasted_ = nullptr;
    fields.push_back(change.field);
  }
  return fields.empty() ? Answer{} : Recalculate(fields);
}

// Each text is read once, for the run and for the notes; the notes come
// whichever way the run goes.
Answer WindowSession::Recalculate(std::span<const FieldRow* const> changed) {
  Answer answer;
  InputReadings readings;
  std::optional<RecalcResult> run;
  try {
    run = RecalcRun(model_, texts_, &readings);
    inputError_ = run->values.inputError;
  } catch (const EMathError& fault) {
    answer.box = FaultBox{fault.kind(), ErrorBoxText(Say(fault.what())), entered_};
  }
  ChangedLooks change(looks_, layout_);
  change.Fill(texts_, readings, run ? &*run : nullptr, inputError_, pasted_, changed);
  answer.rows = change.Updates();
  return answer;
}

std::string_view FirstLine(std::string_view text) { return text.substr(0, text.find_first_of("\r\n")); }

std::optional<std::string_view> WindowSession::Paste(const FieldRow& field, std::string_view text) {
  const std::string_view line = FirstLine(text);
  if (line.size() == text.size()) return std::nullopt;
  pasted_ = &field;
  pasteChanged_ = false;
  return line;
}

}  // namespace kestrova
