// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form/session/window_session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "form/examples/examples.h"
#include "form/session/error_box.h"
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
  EXPECT_EQ(hinge.tip, "Für Servo-Datenblätter:\n1.18 kg·cm, 16.34 oz·in");
  EXPECT_EQ(servo.tip,
            "Für Servo-Datenblätter:\n0.55 kg·cm, 7.66 oz·in\nServowahl mit Modellreserve ×1.7:\n9.2 Ncm "
            "(0.94 kg·cm)\nServo dreht dafür 26°");
  // Nothing is built that the window does not show: a list's lines only for
  // a session that draws a list.
  EXPECT_EQ(hinge.inSight + servo.inSight, "");
  const WindowSession listed(Layout::WindowAndList);
  EXPECT_EQ(listed.Look(R(RowRole::HingeResult)).inSight, "1.18 kg·cm, 16.34 oz·in");
  EXPECT_EQ(listed.Look(R(RowRole::ServoResult)).inSight,
            "0.55 kg·cm, 7.66 oz·in\nServowahl mit Modellreserve ×1.7:\n9.2 Ncm (0.94 kg·cm)\nServo dreht "
            "dafür 26°");
  // Every text a number, and the linkage within the usual travel: no note.
  for (const RowRole note : {RowRole::Readings, RowRole::Linkage}) {
    const RowLook& look = listed.Look(R(note));
    EXPECT_EQ(look.text + look.tip, "");
    EXPECT_FALSE(look.shown);
  }
  // What the window draws as it opens beyond its stored texts: the results'
  // tips, and in a list their lines.
  EXPECT_EQ(Drawn(session.Opening()), (std::vector<std::string>{"Lab_MR", "Lab_SR"}));
  for (const RowUpdate& update : listed.Opening()) {
    EXPECT_EQ(update.tip, listed.Look(*update.row).tip);
    EXPECT_EQ(update.inSight, listed.Look(*update.row).inSight);
  }
  EXPECT_FALSE(session.Opening().front().inSight.has_value());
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
      EXPECT_EQ(hinge.tip, row.hingeTip);
      EXPECT_EQ(hinge.inSight, "4.46 kg·cm, 61.97 oz·in");
      EXPECT_EQ(Drawn(shown.rows), (std::vector<std::string>{"Lab_MR", "Lab_SR"}));
      continue;
    }
    ASSERT_TRUE(shown.box.has_value());
    EXPECT_EQ(shown.box->kind, row.fault);
    EXPECT_EQ(shown.box->text, FaultBoxText(row.fault));
    // Back to where the user is: at first the start field, whichever changed.
    EXPECT_EQ(shown.box->focusAfter, &WindowSession::StartField());
    // The results keep what they show.
    EXPECT_EQ(hinge.text, R(RowRole::HingeResult).text);
    EXPECT_EQ(Drawn(shown.rows), std::vector<std::string>{});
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

    // A field's own note stands under it in a list.
    for (const FieldRow& each : FieldTable()) {
      const bool own = &each == &field && example.on == RowRole::Readings;
      EXPECT_EQ(session.Look(*each.row).inSight, own ? example.note : "") << each.name;
    }
    // Alone, it is all there is in the one place for them.
    for (const RowRole place : {RowRole::Readings, RowRole::Linkage}) {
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
    const RecalcResult run = RecalcRun(model, texts);
    const RowLook& hinge = session.Look(R(RowRole::HingeResult));
    const RowLook& servo = session.Look(R(RowRole::ServoResult));
    EXPECT_EQ(hinge.text, run.hinge);
    EXPECT_EQ(servo.text, run.servo);
    const std::string line = example.servoLine.empty() ? "" : "\n" + std::string(example.servoLine);
    const std::string servoLines = ResultLines(RowRole::ServoResult, run.values, {});
    EXPECT_EQ(hinge.tip, ResultTip(run.values, ResultLines(RowRole::HingeResult, run.values, {})));
    EXPECT_EQ(servo.tip, ResultTip(run.values, servoLines) + line);
    EXPECT_EQ(hinge.inSight, ResultLines(RowRole::HingeResult, run.values, {}));
    EXPECT_EQ(servo.inSight, servoLines + line);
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
  const RowLook& readings = session.Look(R(RowRole::Readings));
  EXPECT_EQ(readings.tip, ca + "\n" + sh);
  EXPECT_EQ(readings.text, "„0,5“ gelesen als 0 (+1)");
  // The first put right, the second is the one in sight.
  (void)session.Change(F("TCa"), "0.5");
  EXPECT_EQ(session.Look(R(RowRole::Readings)).text, "„7.5 “ gelesen als 75");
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
  EXPECT_EQ(Drawn(far.rows), (std::vector<std::string>{"Lab_MR", "Lab_SR", "Lab_Servoweg"}));
  const RowUpdate* linkage = UpdateOf(far, R(RowRole::Linkage));
  ASSERT_NE(linkage, nullptr);
  EXPECT_EQ(linkage->text, "30° unerreichbar");
  EXPECT_EQ(linkage->tip, "Ausschlag 30° mit Servohebel 7.5 mm und Ruderhorn 16 mm nicht erreichbar");
  EXPECT_TRUE(linkage->shown);
  EXPECT_EQ(linkage->after, &R(RowRole::ServoResult));
  // The same note after a longer moment: drawn again, to stand after it.
  EXPECT_EQ(Drawn(session.Change(F("TVm"), "1000").rows),
            (std::vector<std::string>{"Lab_MR", "Lab_SR", "Lab_Servoweg"}));
  // A note that goes is drawn hidden.
  const Answer near = session.Change(F("Teta"), "12");
  EXPECT_FALSE(UpdateOf(near, R(RowRole::Linkage))->shown);
  // A field's row only in a list, and only what stands under it: its text is
  // the user's and its tooltip its help.
  EXPECT_EQ(UpdateOf(session.Change(F("TCa"), "0,5"), *F("TCa").row), nullptr);
  WindowSession listed(Layout::WindowAndList);
  const Answer comma = listed.Change(F("TCa"), "0,5");
  const RowUpdate* ca = UpdateOf(comma, *F("TCa").row);
  ASSERT_NE(ca, nullptr);
  EXPECT_FALSE(ca->text.has_value());
  EXPECT_FALSE(ca->tip.has_value());
  EXPECT_EQ(ca->inSight, listed.Look(*F("TCa").row).inSight);
  EXPECT_EQ(Drawn(comma.rows), (std::vector<std::string>{"Lab_MR", "Lab_SR", "TCa", "Lab_Gelesen"}));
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
    const std::optional<std::string_view> kept = WindowSession::Pasted(example.pasted);
    if (example.kept == example.pasted) {
      EXPECT_FALSE(kept.has_value());
    } else {
      EXPECT_EQ(kept, example.kept);
    }
  }
}

}  // namespace
}  // namespace kestrova
