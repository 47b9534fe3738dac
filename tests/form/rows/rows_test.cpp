// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form/rows/rows.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "form/rows/window.h"
#include "support/catalogue_texts.h"
#include "support/rows_by_name.h"

namespace kestrova {
namespace {

TEST(Rows, NamesEachRowOnceAndEveryCaptionNamesOne) {
  std::set<std::string> names;
  for (const Row& row : RowTable()) {
    SCOPED_TRACE(row.name);
    EXPECT_TRUE(names.insert(row.name).second);
    if (row.captionOf != nullptr) {
      EXPECT_EQ(row.kind, RowKind::Label);
      EXPECT_NE(test::FindRow(row.captionOf), nullptr);
    }
    if (row.after != nullptr) {
      EXPECT_EQ(AfterOf(row), test::FindRow(row.after));
    }
    // Everything lies within the client area.
    EXPECT_LE(row.geometry.left + row.geometry.width, kClientWidth);
    EXPECT_LE(row.geometry.top + row.geometry.height, kClientHeight);
  }
}

TEST(Rows, EveryFieldIsAnEditAndEveryEditAField) {
  std::set<std::string> fields;
  for (const FieldRow& field : FieldTable()) {
    SCOPED_TRACE(field.name);
    EXPECT_STREQ(field.row->name, field.name);
    EXPECT_EQ(field.row->kind, RowKind::Edit);
    EXPECT_EQ(FieldOf(*field.row), &field);
    fields.insert(field.name);
  }
  std::size_t edits = 0;
  for (const Row& row : RowTable()) {
    edits += row.kind == RowKind::Edit;
    if (row.kind != RowKind::Edit) {
      EXPECT_EQ(FieldOf(row), nullptr) << row.name;
    }
  }
  EXPECT_EQ(edits, fields.size());
}

TEST(Rows, EveryWordTheWindowShowsIsInTheCatalogue) {
  // Every label but a result, which shows a number, and the degree sign.
  for (const Row& row : RowTable()) {
    if (row.kind != RowKind::Label || row.role != RowRole::None || std::string_view(row.text) == "°")
      continue;
    EXPECT_TRUE(test::InCatalogue(row.text)) << row.name << " " << row.text;
  }
  for (const FieldRow& field : FieldTable()) {
    SCOPED_TRACE(field.name);
    for (const char* text : {field.accessibleName, field.description, field.help}) {
      EXPECT_TRUE(test::InCatalogue(text)) << text;
    }
  }
}

TEST(Rows, FieldsFillTheInputTextsInReadingOrder) {
  // The stored texts, gathered through the fields, are the design's example
  // in the order RecalcRun reads them, and the stored results are its
  // results.
  const InputTexts texts = StoredInputTexts();
  EXPECT_EQ(texts.TVm, "39");
  EXPECT_EQ(texts.TTF, "170");
  EXPECT_EQ(texts.TTK, "40");
  EXPECT_EQ(texts.TBK, "450");
  EXPECT_EQ(texts.Teta, "12");
  EXPECT_EQ(texts.TCa, "0.5");
  EXPECT_EQ(texts.TSH, "7.5");
  EXPECT_EQ(texts.TRH, "16");
  HingeModel model;
  const RecalcResult result = RecalcRun(model, texts);
  EXPECT_EQ(result.hinge, RowOf(RowRole::HingeResult).text);
  EXPECT_EQ(result.servo, RowOf(RowRole::ServoResult).text);
  EXPECT_STREQ(RowOf(RowRole::HingeResult).name, "Lab_MR");
  EXPECT_STREQ(RowOf(RowRole::ServoResult).name, "Lab_SR");
}

TEST(Rows, FieldsListEveryInputTextOnceInTheOrderItIsDeclared) {
  const InputTexts texts;
  const std::string* previous = nullptr;
  for (const FieldRow& field : FieldTable()) {
    SCOPED_TRACE(field.name);
    const std::string* text = &(texts.*field.text);
    if (previous != nullptr) {
      EXPECT_TRUE(std::less<>()(previous, text));
    }
    previous = text;
    EXPECT_EQ(&FieldTable()[FieldIndex(field)], &field);
  }
  EXPECT_EQ(FieldTable().size() * sizeof(std::string), sizeof(InputTexts));
}

TEST(Rows, ALabelIsAsWideAsItsTextAndALineHigh) {
  // A result grows to the right, in place; a field and the picture keep
  // their size whatever they hold.
  const Rect place{10, 20, 30, 40};
  EXPECT_EQ(PlaceFor(RowOf(RowRole::HingeResult), place, 77, 13, 0), (Rect{10, 20, 77, 13}));
  EXPECT_EQ(PlaceFor(*FieldTable().front().row, place, 77, 13, 0), place);
  EXPECT_EQ(PlaceFor(PictureRow(), place, 77, 13, 0), place);
}

TEST(Rows, TheResultsAreTheLabelsAndNotesUnderThePicture) {
  std::set<std::string> results;
  for (const Row& row : RowTable()) {
    if (InResults(row)) results.insert(row.name);
  }
  // Both results, their captions, the heading over them and the notes;
  // nothing of the drawing, no field.
  EXPECT_EQ(results, (std::set<std::string>{"Label6", "Label1", "Lab_MR", "Label2", "Lab_SR", "Lab_Gelesen",
                                            "Lab_Weiter", "Lab_Servoweg"}));
  for (const RowRole role : {RowRole::HingeResult, RowRole::ServoResult}) {
    EXPECT_TRUE(InResults(RowOf(role)));
  }
}

// Each text's room: to what stands next in its line, or the drawing's edge.
TEST(Rows, ATextsRoomReachesToWhatStandsNextInItsLine) {
  EXPECT_EQ(RoomOf(*test::FindRow("Label1")), 232 - 136);  // up to the hinge moment
  EXPECT_EQ(RoomOf(*test::FindRow("Label6")), 136 - 24);   // up to "Rudermoment ="
  EXPECT_EQ(RoomOf(*test::FindRow("Label5")), 402 - 184);  // to the drawing's right edge
  EXPECT_EQ(RoomOf(*test::FindRow("Lab_SR")), 402 - 232);  // a result past which only notes stand
  EXPECT_EQ(RoomOf(RowOf(RowRole::Linkage)), 102);         // a note, its own
  for (const Row& row : RowTable()) {
    if (row.kind == RowKind::Label) {
      EXPECT_GE(RoomOf(row), row.geometry.width) << row.name;
    }
  }
}

bool Overlap(const Rect& a, const Rect& b) {
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
         b.top < a.top + a.height;
}

TEST(Rows, NotesLieUnderTheDrawingWhereNothingStands) {
  std::set<std::string> names;
  const Rect& picture = PictureRow().geometry;
  for (const Row& note : RowTable()) {
    if (note.kind != RowKind::Note) continue;
    SCOPED_TRACE(note.name);
    names.insert(note.name);
    EXPECT_EQ(note.geometry.height, kTextHeight);
    EXPECT_GE(note.geometry.top, picture.top + picture.height);
    EXPECT_LE(note.geometry.left + note.geometry.width, picture.left + picture.width);
    EXPECT_LE(note.geometry.top + note.geometry.height, kClientHeight);
    for (const Row& row : RowTable()) {
      if (&row != &note) {
        EXPECT_FALSE(Overlap(note.geometry, row.geometry)) << row.name;
      }
    }
  }
  EXPECT_EQ(names, (std::set<std::string>{"Lab_Gelesen", "Lab_Weiter", "Lab_Servoweg"}));
  // Placed by the rows they stand by: under "Ergebnisse:" from the margin of
  // "Speed [m/s] :" to just short of "Servomoment ="; past the hinge and
  // the servo moment to the drawing's right edge.
  EXPECT_EQ(RowOf(RowRole::Readings).geometry, (Rect{8, 232, 124, 13}));
  EXPECT_EQ(RowOf(RowRole::MoreReadings).geometry, (Rect{297, 216, 105, 13}));
  EXPECT_EQ(RowOf(RowRole::Linkage).geometry, (Rect{300, 232, 102, 13}));
}

TEST(Rows, ANoteMovesOnPastTheRowItFollowsAndNeverBeyondItsRoom) {
  const Row& reading = RowOf(RowRole::Readings);
  const Row& linkage = RowOf(RowRole::Linkage);
  EXPECT_EQ(AfterOf(reading), nullptr);
  EXPECT_EQ(AfterOf(linkage), &RowOf(RowRole::ServoResult));
  const Rect place{300, 232, 102, 13};
  // As wide as its brief, at its place, while the result ends short of it.
  EXPECT_EQ(PlaceFor(linkage, place, 80, 13, 288), (Rect{300, 232, 80, 13}));
  // Half a line after a result grown into its room, and cut at its end.
  EXPECT_EQ(PlaceFor(linkage, place, 80, 13, 320), (Rect{326, 232, 76, 13}));
  EXPECT_EQ(PlaceFor(linkage, place, 80, 13, 500), (Rect{506, 232, 0, 13}));
  // A note that follows no row keeps its place.
  EXPECT_EQ(PlaceFor(reading, {8, 232, 124, 13}, 200, 13, 320), (Rect{8, 232, 124, 13}));
}

}  // namespace
}  // namespace kestrova
