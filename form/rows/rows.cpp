// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form/rows/rows.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <stdexcept>
#include <string_view>

#include "calc/catalogue_mark.h"

namespace kestrova {
namespace {

using K = RowKind;
using F = RowFont;
using I = RowInk;
using G = RowGround;
using R = RowRole;

// The row of that name among rows; a name that is no row's does not compile.
template <typename Rows>
constexpr auto& Named(Rows& rows, std::string_view name) {
  for (auto& row : rows) {
    if (name == row.name) return row;
  }
  throw "no row of that name";
}

// How far short of the row it stops before a note's room ends.
constexpr int kShortOf = 4;

// clang-format off
constexpr std::array<Row, kRowCount> kRows = [] {
  std::array<Row, kRowCount> rows = {{
    {"Image1", K::Picture, {0, 0, 402, 209}, "", F::Form, I::WindowText, G::Form, nullptr, R::None, nullptr},
    {"Lab_MR", K::Label, {232, 216, 59, 13}, " 11.5 Ncm", F::Bold, I::Blue, G::ButtonFace, nullptr, R::HingeResult, nullptr},
    {"Label1", K::Label, {136, 216, 89, 13}, N_("Rudermoment ="), F::Bold, I::Blue, G::Form, "Lab_MR", R::None, nullptr},
    {"Label3", K::Label, {72, 176, 19, 13}, N_("Ca :"), F::Form, I::WindowText, G::Form, "TCa", R::None, nullptr},
    {"Label4", K::Label, {8, 48, 64, 13}, N_("Speed [m/s] :"), F::Form, I::WindowText, G::Form, "TVm", R::None, nullptr},
    {"Label5", K::Label, {184, 0, 208, 13}, N_("Achtung: alle Maßangaben in mm eingeben!"), F::Form, I::WindowText, G::Light3D, nullptr, R::None, nullptr},
    {"Label6", K::Label, {24, 216, 67, 13}, N_("Ergebnisse:"), F::Bold, I::WindowText, G::Form, nullptr, R::None, nullptr},
    {"Label7", K::Label, {360, 160, 6, 13}, "°", F::Bold, I::WindowText, G::Form, nullptr, R::None, nullptr},
    {"Label2", K::Label, {136, 232, 88, 13}, N_("Servomoment ="), F::Bold, I::Blue, G::Form, "Lab_SR", R::None, nullptr},
    {"Lab_SR", K::Label, {232, 232, 56, 13}, "  5.4 Ncm", F::Bold, I::Blue, G::ButtonFace, nullptr, R::ServoResult, nullptr},
    {"TTF", K::Edit, {224, 24, 41, 21}, "170", F::Bold, I::WindowText, G::Form, nullptr, R::None, nullptr},
    {"TTK", K::Edit, {264, 96, 33, 21}, "40", F::Bold, I::WindowText, G::Form, nullptr, R::None, nullptr},
    {"TBK", K::Edit, {328, 120, 41, 21}, "450", F::Bold, I::WindowText, G::Form, nullptr, R::None, nullptr},
    {"Teta", K::Edit, {320, 160, 33, 21}, "12", F::Bold, I::WindowText, G::Form, nullptr, R::None, nullptr},
    {"TVm", K::Edit, {24, 64, 33, 21}, "39", F::Bold, I::WindowText, G::Form, nullptr, R::None, nullptr},
    {"TCa", K::Edit, {96, 168, 33, 21}, "0.5", F::Bold, I::WindowText, G::Form, nullptr, R::None, nullptr},
    {"TSH", K::Edit, {72, 96, 33, 21}, "7.5", F::Bold, I::WindowText, G::Form, nullptr, R::None, nullptr},
    {"TRH", K::Edit, {200, 96, 33, 21}, "16", F::Bold, I::WindowText, G::Form, nullptr, R::None, nullptr},
    // The notes, placed below from the rows they stand by.
    {"Lab_Gelesen", K::Note, {}, "", F::Form, I::Maroon, G::Form, nullptr, R::Readings, nullptr},
    {"Lab_Weiter", K::Note, {}, "", F::Form, I::Maroon, G::Form, nullptr, R::MoreReadings, "Lab_MR"},
    {"Lab_Servoweg", K::Note, {}, "", F::Form, I::Maroon, G::Form, nullptr, R::Linkage, "Lab_SR"},
  }};
  // clang-format on
  const auto right = [](const Row& row) { return row.geometry.left + row.geometry.width; };
  const Row& servo = Named(rows, "Lab_SR");
  const Row& servoCaption = Named(rows, "Label2");
  // What a text was read as: in the servo moment's line, under "Ergebnisse:",
  // from the window's left margin, that of "Speed [m/s] :", to just short of
  // "Servomoment =".
  const int margin = Named(rows, "Label4").geometry.left;
  Named(rows, "Lab_Gelesen").geometry = {
      margin, servo.geometry.top, servoCaption.geometry.left - kShortOf - margin, servo.geometry.height};
  // The texts read as something else beyond the first: past the hinge
  // moment, half a line after its width in the design, to the drawing's
  // right edge.
  const Row& hinge = Named(rows, "Lab_MR");
  const int more = right(hinge) + hinge.geometry.height / 2;
  Named(rows, "Lab_Weiter").geometry = {more, hinge.geometry.top, right(Named(rows, "Image1")) - more,
                                        hinge.geometry.height};
  // The linkage: past the servo moment, by a whole line's gap as long as
  // the moment is no longer than the design's, to the drawing's right edge.
  const int linkage = right(servo) + 2 * (servo.geometry.height / 2);
  Named(rows, "Lab_Servoweg").geometry = {linkage, servo.geometry.top, right(Named(rows, "Image1")) - linkage,
                                          servo.geometry.height};
  return rows;
}();

// The field's name, its edit, the text it fills and its reading, from one
// token, so that the four cannot part.
#define KESTROVA_FIELD(member) #member, &Named(kRows, #member), &InputTexts::member, &InputReadings::member

constexpr FieldRow kFields[kFieldCount] = {
    {KESTROVA_FIELD(TVm), N_("Fluggeschwindigkeit"), N_("in m/s"),
     N_("Fluggeschwindigkeit des Modells in m/s")},
    {KESTROVA_FIELD(TTF), N_("Profiltiefe"), N_("in mm"),
     N_("Profiltiefe der ganzen Fläche samt Ruder, von der Nasenleiste bis zur Endleiste, in mm")},
    {KESTROVA_FIELD(TTK), N_("Rudertiefe"), N_("in mm"),
     N_("Tiefe des Ruders, von der Scharnierlinie bis zur Endleiste, in mm")},
    {KESTROVA_FIELD(TBK), N_("Ruderspannweite"), N_("in mm"),
     N_("Spannweite des Ruders entlang der Scharnierlinie, in mm")},
    {KESTROVA_FIELD(Teta), N_("Ruderausschlag"), N_("in Grad"), N_("Ausschlag des Ruders in Grad")},
    {KESTROVA_FIELD(TCa), N_("Auftriebsbeiwert"), N_("ohne Einheit"),
     N_("Auftriebsbeiwert der Fläche mit ausgeschlagenem Ruder, ohne Einheit")},
    {KESTROVA_FIELD(TSH), N_("Servohebel"), N_("in mm"),
     N_("Länge des Servohebels, von der Servowelle bis zum Gestänge, in mm")},
    {KESTROVA_FIELD(TRH), N_("Ruderhorn"), N_("in mm"),
     N_("Länge des Ruderhorns, von der Scharnierlinie bis zum Gestänge, in mm")},
};

#undef KESTROVA_FIELD

// For each row, the field it is and the row it stands after, or nullptr.
constexpr auto kFieldOf = [] {
  std::array<const FieldRow*, kRows.size()> of{};
  for (const FieldRow& field : kFields) of[static_cast<std::size_t>(field.row - kRows.data())] = &field;
  return of;
}();
constexpr auto kAfterOf = [] {
  std::array<const Row*, kRows.size()> of{};
  for (std::size_t at = 0; at < kRows.size(); ++at) {
    if (kRows[at].after != nullptr) of[at] = &Named(kRows, kRows[at].after);
  }
  return of;
}();

// Every edit is a field, once, and nothing else is.
consteval bool EachEditIsOneField() {
  for (std::size_t at = 0; at < kRows.size(); ++at) {
    if ((kRows[at].kind == RowKind::Edit) != (kFieldOf[at] != nullptr)) return false;
  }
  return std::count_if(kFieldOf.begin(), kFieldOf.end(), [](const FieldRow* field) {
           return field != nullptr;
         }) == static_cast<std::ptrdiff_t>(std::size(kFields));
}
static_assert(EachEditIsOneField(), "every edit of the window is one field, and every field one edit");

// Every change fills in each role's row: it has one, a label for a result and
// a note for a note.
consteval bool EachRoleHasOneRow() {
  for (const RowRole role : {R::HingeResult, R::ServoResult, R::Readings, R::MoreReadings, R::Linkage}) {
    const RowKind kind = role == R::HingeResult || role == R::ServoResult ? K::Label : K::Note;
    if (std::count_if(kRows.begin(), kRows.end(),
                      [&](const Row& row) { return row.role == role && row.kind == kind; }) != 1)
      return false;
  }
  return true;
}
static_assert(EachRoleHasOneRow(), "each result and each note needs one row");

}  // namespace

std::span<const Row> RowTable() { return kRows; }

std::size_t RowIndex(const Row& row) { return static_cast<std::size_t>(&row - kRows.data()); }

const Row& RowOf(RowRole role) {
  for (const Row& row : kRows) {
    if (row.role == role && role != RowRole::None) return row;
  }
  throw std::logic_error("no row of that role");
}

const Row& PictureRow() { return kRows.front(); }

const Row* CaptionOf(const Row& named) {
  for (const Row& row : kRows) {
    if (row.captionOf != nullptr && std::string_view(row.captionOf) == named.name) return &row;
  }
  return nullptr;
}

const Row* AfterOf(const Row& row) { return kAfterOf[RowIndex(row)]; }

bool InList(const Row& row) { return row.role != RowRole::Readings && row.role != RowRole::MoreReadings; }

bool InResults(const Row& row) {
  const Rect& picture = PictureRow().geometry;
  return (row.kind == RowKind::Label || row.kind == RowKind::Note) &&
         row.geometry.top >= picture.top + picture.height;
}

std::span<const FieldRow> FieldTable() { return kFields; }

const FieldRow* FieldOf(const Row& row) { return kFieldOf[RowIndex(row)]; }

std::size_t FieldIndex(const FieldRow& field) { return static_cast<std::size_t>(&field - kFields); }

InputTexts StoredInputTexts() {
  InputTexts texts;
  for (const FieldRow& field : kFields) texts.*field.text = field.row->text;
  return texts;
}

int RoomOf(const Row& row) {
  const Rect& g = row.geometry;
  if (row.kind == RowKind::Note) return g.width;
  const Rect& picture = PictureRow().geometry;
  int right = picture.left + picture.width;
  for (const Row& other : kRows) {
    const Rect& o = other.geometry;
    const bool inLine = o.top < g.top + g.height && g.top < o.top + o.height;
    if (&other != &row && other.kind != RowKind::Picture && other.kind != RowKind::Note && inLine &&
        o.left > g.left)
      right = std::min(right, o.left);
  }
  return right - g.left;
}

Rect PlaceFor(const Row& row, Rect place, int textWidth, int lineHeight, int afterRight) {
  switch (row.kind) {
    case RowKind::Picture:
    case RowKind::Edit:
      return place;
    case RowKind::Label:
      return {place.left, place.top, textWidth, lineHeight};
    case RowKind::Note:
      break;
  }
  int left = place.left;
  if (AfterOf(row) != nullptr) left = std::max(left, afterRight + lineHeight / 2);
  const int room = std::max(0, place.left + place.width - left);
  return {left, place.top, std::clamp(textWidth, 0, room), lineHeight};
}

}  // namespace kestrova
