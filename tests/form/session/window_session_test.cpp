// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form/session/window_session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "form/examples/examples.h"
#include "form/session/error_box.h"
#include "form/wording/notes.h"
#include "form/wording/result_tips.h"
#include "support/rows_by_name.h"

namespace kestrova {
namespace {

const FieldRow& F(std::string_view name) { return *test::FindField(name); }
const Row& R(RowRole role) { return RowOf(role); }

// The names of the rows an answer draws anew, in its order.
std::vector<std::string> Drawn(const std::vector<RowUpdate>& rows) {
  std::vector<std::string> names;
  for (const RowUpdate& update : rows) names.emplace_back(update.row->name);
  return names;
}

const RowUpdate* UpdateOf(const Answer& answer, const Row& row) {
  const auto found = std::find_if(answer.rows.begin(), answer.rows.end(),
                                  [&](const RowUpdate& update) { return update.row == &row; });
  return found != answer.rows.end() ? &*found : nullptr;
}

TEST(WindowSession, OpensWithTheStoredTextsAndTheirResultsWithoutCalculating) {
  const WindowSession session;
  for (const FieldRow& field : FieldTable()) EXPECT_EQ(session.Text(field), field.row->text);
  const RowLook& hinge = session.Look(R(RowRole::HingeResult));
  const RowLook& servo = session.Look(R(RowRole::ServoResult));
  EXPECT_EQ(hinge.text, R(RowRole::HingeResult).text);
  EXPECT_EQ(servo.text, R(RowRole::ServoResult).text);
  EXPECT_EQ(
      hinge.tip,
      "Für Servo-Datenblätter:\n1.18 kg·cm, 16.34 oz·in\nPrüfgewicht: 294 g an der Endleiste des Ruders; "
      "das Servo muss es damit im Ausschlag halten");
  EXPECT_EQ(servo.tip,
            "Für Servo-Datenblätter:\n0.55 kg·cm, 7.66 oz·in\nServowahl mit Modellreserve ×1.7:\n9.2 Ncm "
            "(0.94 kg·cm)\nmit dem Stellmoment des Servos bei der Spannung vergleichen, mit der es fliegt\n"
            "Servo dreht dafür 26°");
  // Nothing is built that the window does not show: a list's lines only for
  // a session that draws a list.
  EXPECT_EQ(hinge.inSight + servo.inSight, "");
  const WindowSession listed(Layout::WindowAndList);
  EXPECT_EQ(listed.Look(R(RowRole::HingeResult)).inSight, "1.18 kg·cm, 16.34 oz·in");
  EXPECT_EQ(listed.Look(R(RowRole::ServoResult)).inSight,
            "0.55 kg·cm, 7.66 oz·in\nServowahl mit Modellreserve ×1.7:\n9.2 Ncm (0.94 kg·cm)\nServo dreht "
            "dafür 26°");
  // Every text a number, and the linkage within the usual travel: no note.
  for (const RowRole note : {RowRole::Readings, RowRole::MoreReadings, RowRole::Linkage}) {
    const RowLook& look = listed.Look(R(note));
    EXPECT_EQ(look.text + look.tip, "");
    EXPECT_FALSE(look.shown);
  }
  // What the window draws as it opens beyond its stored texts: the results'
  // and the fields' tips, and in a list the results' lines and the fields'
  // help.
  EXPECT_EQ(Drawn(session.Opening()), (std::vector<std::string>{"Lab_MR", "Lab_SR", "TTF", "TTK", "TBK",
                                                                "Teta", "TVm", "TCa", "TSH", "TRH"}));
  for (const RowUpdate& update : listed.Opening()) {
    EXPECT_EQ(update.tip, listed.Look(*update.row).tip);
    EXPECT_EQ(update.inSight, listed.Look(*update.row).inSight);
  }
  EXPECT_FALSE(session.Opening().front().inSight.has_value());
  // A field's help is its tip, what to type and that the decimal separator
  // is the point; the speed's tip says more.
  for (const FieldRow& field : FieldTable()) {
    SCOPED_TRACE(field.name);
    const RowLook& look = listed.Look(*field.row);
    EXPECT_TRUE(look.help.starts_with(field.help)) << look.help;
    EXPECT_TRUE(look.help.ends_with("\nDezimaltrennzeichen ist der Punkt.")) << look.help;
    if (field.text != &InputTexts::TVm) {
      EXPECT_EQ(look.tip, look.help);
    }
    EXPECT_EQ(session.Look(*field.row).tip, look.tip);
    EXPECT_EQ(session.Look(*field.row).help, "");
  }
  EXPECT_STREQ(WindowSession::StartField().name, "TVm");
  EXPECT_EQ(&session.Entered(), &WindowSession::StartField());
}

// The header's examples, each on a fresh session.
TEST(WindowSession, ShowsBothResultsOrTheBoxOfAChange) {
  struct Row {
    const char* field;
    const char* text;
    const char* hinge;  // nullptr for a fault
    const char* hingeTip;
    MathFault fault;
  };
  const Row rows[] = {
      {"TTK", "85", " 43.8 Ncm", "Für Servo-Datenblätter:\n4.46 kg·cm, 61.97 oz·in", {}},
      {"TTF", "", nullptr, nullptr, MathFault::ZeroDivide},
      {"TTK", "-40", nullptr, nullptr, MathFault::InvalidOp},
      {"TVm", "1e200", nullptr, nullptr, MathFault::Overflow},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.field) + " \"" + row.text + "\"");
    WindowSession session(Layout::WindowAndList);
    const Answer shown = session.Change(F(row.field), row.text);
    EXPECT_EQ(session.Text(F(row.field)), row.text);
    const RowLook& hinge = session.Look(R(RowRole::HingeResult));
    if (row.hinge != nullptr) {
      EXPECT_FALSE(shown.box.has_value());
      EXPECT_EQ(hinge.text, row.hinge);
      EXPECT_EQ(session.Look(R(RowRole::ServoResult)).text, " 20.5 Ncm");
      EXPECT_TRUE(hinge.tip.starts_with(row.hingeTip)) << hinge.tip;
      EXPECT_EQ(hinge.inSight, "4.46 kg·cm, 61.97 oz·in");
      EXPECT_EQ(Drawn(shown.rows), (std::vector<std::string>{"Lab_MR", "Lab_SR", "TCa"}));  // Ca's rule too
      continue;
    }
    ASSERT_TRUE(shown.box.has_value());
    EXPECT_EQ(shown.box->kind, row.fault);
    EXPECT_EQ(shown.box->text, FaultBoxText(row.fault));
    // Back to where the user is: at first the start field, whichever changed.
    EXPECT_EQ(shown.box->focusAfter, &WindowSession::StartField());
    // The results keep what they show; what the fields say of what to type
    // follows their texts.
    EXPECT_EQ(hinge.text, R(RowRole::HingeResult).text);
    for (const RowUpdate& update : shown.rows) EXPECT_EQ(update.row->kind, RowKind::Edit) << update.row->name;
  }
}

TEST(WindowSession, GivesTheFocusBackToTheFieldTheUserEnteredLast) {
  WindowSession session;
  session.Enter(F("TRH"));
  EXPECT_EQ(session.Change(F("TRH"), "").box->focusAfter, &F("TRH"));
  // A change of another field, as a drop into it, leaves the user where they are.
  EXPECT_EQ(session.Change(F("TSH"), "").box->focusAfter, &F("TRH"));
  EXPECT_EQ(&session.Entered(), &F("TRH"));
}

TEST(WindowSession, CarriesTheHingeAngleFromOneChangeToTheNext) {
  // With the control surface wider than its surface, the moment is worked
  // out on the angle of the change before: 0 on a fresh session, and so no
  // overflow at a speed of 1e160; that of the stored chords after them.
  WindowSession session;
  const FieldText fastAndWide[] = {{&F("TVm"), "1e160"}, {&F("TTK"), "200"}};
  EXPECT_FALSE(session.Change(fastAndWide).box.has_value());
  EXPECT_EQ(session.Look(R(RowRole::HingeResult)).text, "Eingabefehler");
  EXPECT_EQ(session.Look(R(RowRole::HingeResult)).tip, "Die Rudertiefe ist größer als die Profiltiefe.");
  EXPECT_EQ(session.Change(F("TTK"), "40").box->kind, MathFault::Overflow);
  EXPECT_EQ(session.Change(F("TTK"), "200").box->kind, MathFault::Overflow);
}

TEST(WindowSession, SetsTheTextsOfALinkWithOneCalculation) {
  WindowSession link;
  const FieldText texts25And200[] = {{&F("TVm"), "25"}, {&F("TTF"), "200"}};
  EXPECT_FALSE(link.Change(texts25And200).box.has_value());
  InputTexts texts = StoredInputTexts();
  texts.TVm = "25";
  texts.TTF = "200";
  HingeModel model;
  EXPECT_EQ(link.Look(R(RowRole::HingeResult)).text, RecalcRun(model, texts).hinge);
}

std::size_t Characters(std::string_view utf8) {
  std::size_t count = 0;
  for (const char byte : utf8) count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
  return count;
}

// The examples every front end types, each on a fresh session.
TEST(WindowSession, SaysWhatATextWasReadAsAndWhetherTheLinkageReaches) {
  for (const NoteExample& example : kNoteExamples) {
    const std::string text = ExampleText(example);
    SCOPED_TRACE(std::string(example.field) + " \"" + text.substr(0, 20) + "\"");
    WindowSession session(Layout::WindowAndList);
    const FieldRow& field = F(example.field);
    const Answer shown = session.Change(field, text);

    // A field's own note, which names it, stands under it in a list.
    for (const FieldRow& each : FieldTable()) {
      const bool own = &each == &field && example.on == RowRole::Readings &&
                       example.note.starts_with(field.accessibleName);
      EXPECT_EQ(session.Look(*each.row).inSight, own ? example.note : "") << each.name;
    }
    // Alone, it is all there is in the one place for them.
    for (const RowRole place : {RowRole::Readings, RowRole::MoreReadings, RowRole::Linkage}) {
      const RowLook& note = session.Look(R(place));
      const bool here = example.on == place;
      EXPECT_EQ(note.tip, here ? example.note : "");
      EXPECT_EQ(note.text, here ? example.brief : "");
      EXPECT_EQ(note.shown, here);
      // A note is one line, and short however long the text; its brief fits
      // in sight.
      EXPECT_EQ(note.tip.find('\n'), std::string::npos);
      EXPECT_LE(Characters(note.tip), 90u);
      EXPECT_LE(Characters(note.text), 24u);
    }

    // The servo result's tip and lines gain the servo's rotation, after what
    // they said before; nothing else changes.
    InputTexts texts = StoredInputTexts();
    texts.*field.text = text;
    HingeModel model;
    if (shown.box) {
      EXPECT_EQ(example.servoLine, "") << "no tip changes with an error box";
      EXPECT_THROW((void)RecalcRun(model, texts), EMathError);
      continue;
    }
    InputReadings readings;
    const RecalcResult run = RecalcRun(model, texts, &readings);
    const RowLook& hinge = session.Look(R(RowRole::HingeResult));
    const RowLook& servo = session.Look(R(RowRole::ServoResult));
    EXPECT_EQ(hinge.text, run.hinge);
    EXPECT_EQ(servo.text, run.servo);
    const ResultWords hingeWords =
        ResultHelp(RowRole::HingeResult, run.values, readings, ServoTurnOf(readings));
    const ResultWords servoWords =
        ResultHelp(RowRole::ServoResult, run.values, readings, ServoTurnOf(readings));
    EXPECT_EQ(hinge.tip, hingeWords.tip);
    EXPECT_EQ(hinge.inSight, hingeWords.inSight);
    EXPECT_EQ(servo.tip, servoWords.tip);
    EXPECT_EQ(servo.inSight, servoWords.inSight);
    if (example.servoLine.empty()) {
      EXPECT_EQ(servo.tip.find("\nServo dreht"), std::string::npos) << servo.tip;
    } else {
      EXPECT_TRUE(servo.tip.ends_with("\n" + std::string(example.servoLine))) << servo.tip;
      EXPECT_TRUE(servo.inSight.ends_with("\n" + std::string(example.servoLine))) << servo.inSight;
    }
  }
}

TEST(WindowSession, GathersTheNotesOfSeveralFieldsInOnePlaceInTabOrder) {
  WindowSession session(Layout::WindowAndList);
  (void)session.Change(F("TSH"), "7.5 ");
  (void)session.Change(F("TCa"), "0,5");
  const std::string ca = session.Look(*F("TCa").row).inSight;
  const std::string sh = session.Look(*F("TSH").row).inSight;
  EXPECT_NE(ca, "");
  EXPECT_NE(sh, "");
  // In sight each: the first under "Ergebnisse:", with all in its tip; the
  // others after the hinge moment.
  const RowLook& readings = session.Look(R(RowRole::Readings));
  EXPECT_EQ(readings.tip, ca + "\n" + sh);
  EXPECT_EQ(readings.text, "„0,5“ gelesen als 0");
  const RowLook& more = session.Look(R(RowRole::MoreReadings));
  EXPECT_EQ(more.tip, sh);
  EXPECT_EQ(more.text, "„7.5 “ gelesen als 75");
  // A third: the others gathered, and how many.
  (void)session.Change(F("TVm"), "39 ");
  EXPECT_EQ(session.Look(R(RowRole::Readings)).text, "„39 “ gelesen als 39");
  EXPECT_EQ(session.Look(R(RowRole::MoreReadings)).text, "„0,5“ gelesen als 0 (+1)");
  // The first put right, the next is the one in sight first.
  (void)session.Change(F("TVm"), "39");
  (void)session.Change(F("TCa"), "0.5");
  EXPECT_EQ(session.Look(R(RowRole::Readings)).text, "„7.5 “ gelesen als 75");
  EXPECT_FALSE(session.Look(R(RowRole::MoreReadings)).shown);
}

TEST(WindowSession, KeepsEachNoteThroughErrorBoxesUntilItsCauseIsGone) {
  WindowSession session;
  const auto brief = [&](RowRole note) { return session.Look(R(note)).text; };
  (void)session.Change(F("TCa"), "0,5");
  const Answer box = session.Change(F("TTF"), "");  // no chord: an error box
  ASSERT_TRUE(box.box.has_value());
  EXPECT_EQ(brief(RowRole::Readings), "„0,5“ gelesen als 0");
  (void)session.Change(F("TTF"), "170");
  (void)session.Change(F("Teta"), "30");
  EXPECT_EQ(brief(RowRole::Readings), "„0,5“ gelesen als 0");
  EXPECT_EQ(brief(RowRole::Linkage), "30° unerreichbar");
  const Answer noHorn = session.Change(F("TRH"), "");  // an empty horn: an error box, no linkage
  ASSERT_TRUE(noHorn.box.has_value());
  EXPECT_EQ(session.Look(R(RowRole::Linkage)).tip, "");
  EXPECT_EQ(brief(RowRole::Readings), "„0,5“ gelesen als 0");
  // The box's answer draws the notes that changed with it, and nothing else.
  EXPECT_EQ(Drawn(noHorn.rows), (std::vector<std::string>{"Lab_Servoweg"}));
  (void)session.Change(F("TRH"), "16");
  (void)session.Change(F("TCa"), "0.5");
  EXPECT_FALSE(session.Look(R(RowRole::Readings)).shown);
  EXPECT_EQ(brief(RowRole::Linkage), "30° unerreichbar");
  (void)session.Change(F("Teta"), "12");
  EXPECT_EQ(session.Look(R(RowRole::Linkage)).tip, "");
}

// A change draws what it changed: nothing where nothing changed, and a note
// that stands after a result again when the result changed, after it.
TEST(WindowSession, AnswersWithTheRowsWhoseLookChanged) {
  WindowSession session;
  EXPECT_EQ(Drawn(session.Change(F("TVm"), "39").rows), std::vector<std::string>{});
  const Answer far = session.Change(F("Teta"), "30");
  // Ca's rule follows the deflection.
  EXPECT_EQ(Drawn(far.rows), (std::vector<std::string>{"Lab_MR", "Lab_SR", "TCa", "Lab_Servoweg"}));
  const RowUpdate* linkage = UpdateOf(far, R(RowRole::Linkage));
  ASSERT_NE(linkage, nullptr);
  EXPECT_EQ(linkage->text, "30° unerreichbar");
  EXPECT_EQ(linkage->tip, "Ausschlag 30° mit Servohebel 7.5 mm und Ruderhorn 16 mm nicht erreichbar");
  EXPECT_TRUE(linkage->shown);
  EXPECT_EQ(linkage->after, &R(RowRole::ServoResult));
  // The same note after a longer moment: drawn again, to stand after it.
  EXPECT_EQ(Drawn(session.Change(F("TVm"), "1000").rows),
            (std::vector<std::string>{"Lab_MR", "Lab_SR", "TVm", "Lab_Servoweg"}));  // and its km/h
  // A note that goes is drawn hidden.
  const Answer near = session.Change(F("Teta"), "12");
  EXPECT_FALSE(UpdateOf(near, R(RowRole::Linkage))->shown);
  // A field's row never with a text, which is the user's; with its help and
  // what stands under it only in a list.
  EXPECT_EQ(UpdateOf(session.Change(F("TCa"), "0,5"), *F("TCa").row), nullptr);  // its tip is the same
  WindowSession listed(Layout::WindowAndList);
  const Answer comma = listed.Change(F("TCa"), "0,5");
  const RowUpdate* ca = UpdateOf(comma, *F("TCa").row);
  ASSERT_NE(ca, nullptr);
  EXPECT_FALSE(ca->text.has_value());
  EXPECT_EQ(ca->tip, listed.Look(*F("TCa").row).tip);
  EXPECT_EQ(ca->help, listed.Look(*F("TCa").row).help);
  EXPECT_EQ(ca->inSight, listed.Look(*F("TCa").row).inSight);
  EXPECT_EQ(Drawn(comma.rows), (std::vector<std::string>{"Lab_MR", "Lab_SR", "TCa", "Lab_Gelesen"}));
  EXPECT_FALSE(UpdateOf(session.Change(F("Teta"), "20"), *F("TCa").row)->help.has_value());
}

// A text between line breaks, where each of its lines can be found whole.
std::string Lined(std::string_view text) {
  std::string lined(1, '\n');
  (lined += text) += '\n';
  return lined;
}

// The part of a row's look an example looks at, as lines.
std::string Lines(const RowLook& look, Said where) {
  switch (where) {
    case Said::Text:
      return look.text;
    case Said::Tip:
      return look.tip;
    case Said::InSight:
      return look.inSight;
    case Said::Help:
      break;
  }
  return look.help;
}

// What to type and how far the answer holds: the examples every front end
// looks at, each on a fresh session.
TEST(WindowSession, SaysWhatToTypeAndHowFarTheAnswerHolds) {
  for (const HelpExample& example : kHelpExamples) {
    SCOPED_TRACE(example.what);
    WindowSession session(Layout::WindowAndList);
    for (const Edit& edit : example.Edits()) {
      const FieldRow& field = F(edit.field);
      std::string text(edit.text);
      if (edit.pasted) text = std::string(session.Paste(field, edit.text).value_or(edit.text));
      (void)session.Change(field, text);
    }
    const std::string lines = Lined(Lines(session.Look(*test::FindRow(example.row)), example.where));
    const bool says = lines.find(Lined(example.line)) != std::string::npos;
    EXPECT_EQ(says, example.says) << lines;
  }
}

// A paste that left lines out says so until its field changes again.
TEST(WindowSession, SaysAPasteLeftLinesOutUntilItsFieldChanges) {
  WindowSession session(Layout::WindowAndList);
  const RowLook& note = session.Look(R(RowRole::Readings));
  EXPECT_EQ(session.Paste(F("TBK"), "300"), std::nullopt);  // one line: the toolkit's own paste
  (void)session.Change(F("TBK"), "300");
  EXPECT_FALSE(note.shown);
  EXPECT_EQ(session.Paste(F("TBK"), "300\n450"), "300");
  (void)session.Change(F("TBK"), "300");
  EXPECT_EQ(note.text, "nur 1. Zeile eingefügt");
  (void)session.Change(F("TTK"), "41");  // another field: it stays
  EXPECT_EQ(note.text, "nur 1. Zeile eingefügt");
  (void)session.Change(F("TBK"), "3000");
  EXPECT_FALSE(note.shown);
  EXPECT_EQ(session.Look(*F("TBK").row).inSight, "");
}

TEST(FirstLine, KeepsEverythingBeforeTheFirstLineBreak) {
  for (const FirstLineExample& example : kFirstLineExamples) {
    SCOPED_TRACE(std::string(example.pasted));
    EXPECT_EQ(FirstLine(example.pasted), example.kept);
  }
  // A break first leaves nothing; any other character stands, UTF-8 included.
  EXPECT_EQ(FirstLine("\n7.5"), "");
  EXPECT_EQ(FirstLine("a\tb\vc"), "a\tb\vc");
  EXPECT_EQ(FirstLine("12°\r\n3"), "12°");
  EXPECT_EQ(FirstLine(""), "");
}

TEST(WindowSession, PastesTheFirstLineOfATextOfSeveral) {
  for (const FirstLineExample& example : kFirstLineExamples) {
    SCOPED_TRACE(example.pasted);
    WindowSession session;
    const std::optional<std::string_view> kept = session.Paste(F("TSH"), example.pasted);
    if (example.kept == example.pasted) {
      EXPECT_FALSE(kept.has_value());
    } else {
      EXPECT_EQ(kept, example.kept);
    }
  }
}

}  // namespace
}  // namespace kestrova
