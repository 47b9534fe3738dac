// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main_window.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include "form/window.h"
#include "ui/diagram_view.h"
#include "ui/field_edit.h"
#include "ui/key_order.h"
#include "ui/show_error.h"

namespace kestrova {
namespace {

QColor ToColor(Rgb rgb) { return QColor(rgb.red, rgb.green, rgb.blue); }
QString Text(const char* utf8) { return QString::fromUtf8(utf8); }
QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

QFont FormFont() {
  QFont font;
  QStringList families;
  for (const char* family : kFontFamilies) families << Text(family);
  font.setFamilies(families);
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(kFontPixelSize);
  return font;
}

void SetCaption(QLabel* label, const ControlRow& row, const QString& text) {
  label->setText(text);
  const Rect& g = row.geometry;
  const Rect place = PlaceFor(row, g, label->fontMetrics().horizontalAdvance(text), kTextHeight);
  label->setGeometry(place.left, place.top, place.width, place.height);
}

QFont FontOf(const ControlRow& row, const QFont& formFont) {
  QFont font = formFont;
  font.setBold(row.font == ControlFont::Bold);
  return font;
}

QLabel* MakeLabel(const ControlRow& row, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setAutoFillBackground(true);  // no label is transparent
  QPalette palette = label->palette();
  if (row.ground == ControlGround::ButtonFace)
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
  if (row.ground == ControlGround::Light3D) palette.setColor(QPalette::Window, ToColor(kLight3D));
  if (row.ink == ControlInk::Blue) palette.setColor(QPalette::WindowText, ToColor(kBlue));
  label->setPalette(palette);
  label->setFont(FontOf(row, parent->font()));
  SetCaption(label, row, Text(row.text));
  return label;
}

QLabel* MakeNote(const NoteRow& row, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(Text(row.name));
  label->setAutoFillBackground(true);  // on the window's ground, as every label
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, ToColor(kMaroon));
  label->setPalette(palette);
  return label;
}

QLineEdit* MakeEdit(const ControlRow& row, const QString& text, QWidget* parent) {
  auto* edit = new FieldEdit(text, parent);
  edit->setMaxLength(kFieldMaxLength);
  edit->setFont(FontOf(row, parent->font()));
  edit->setGeometry(row.geometry.left, row.geometry.top, row.geometry.width, row.geometry.height);
  return edit;
}

}  // namespace

TKestrova::TKestrova(QWidget* parent) : QWidget(parent) {
  KeepKeysInOrder();  // keys typed fast around an error box land where they were meant to
  setObjectName(QStringLiteral("Kestrova"));
  setWindowTitle(Text(WindowCaption()));
  setFont(FormFont());
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, ToColor(kSilver));
  setPalette(palette);
  setAutoFillBackground(true);

  for (const ControlRow& row : ControlTable()) {
    QWidget* control = nullptr;
    switch (row.kind) {
      case ControlKind::Picture:
        control = new DiagramView(QSize(row.geometry.width, row.geometry.height), this);
        break;
      case ControlKind::Label:
        control = MakeLabel(row, this);
        break;
      case ControlKind::Edit:
        control = MakeEdit(row, Text(session_.Text(*FieldOf(row))), this);
        break;
    }
    control->setObjectName(Text(row.name));
    controls_.push_back(control);
  }
  // A caption is read together with what it names.
  for (const ControlRow& row : ControlTable()) {
    if (const ControlRow* caption = CaptionOf(row))
      static_cast<QLabel*>(Control(*caption))->setBuddy(Control(row));
  }
  Lab_MR = static_cast<QLabel*>(Control(ResultControl(ControlRole::HingeResult)));
  Lab_SR = static_cast<QLabel*>(Control(ResultControl(ControlRole::ServoResult)));
  notes_.assign(NoteTable().size(), nullptr);
  QLineEdit* previous = nullptr;
  for (const FieldRow& row : FieldTable()) {
    QLineEdit* field = Edit(row);
    field->setAccessibleName(Text(row.accessibleName));
    field->setAccessibleDescription(Text(row.description));
    field->setToolTip(Text(FieldToolTip(row)));
    if (previous != nullptr) setTabOrder(previous, field);
    previous = field;
    connect(field, &QLineEdit::textChanged, this, [this, &row](const QString& text) { Rechnen(row, text); });
  }
  focusWatch_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    for (const FieldRow& field : FieldTable()) {
      if (Edit(field) == now) session_.Enter(field);
    }
  });
  Show(WindowSession::StartResults());

  resize(kClientWidth, kClientHeight);
  // The window's size follows the screen's scale, its place does not: it
  // opens at the same screen pixels at every scale factor.
  move((QPointF(kWindowLeft, kWindowTop) / devicePixelRatioF()).toPoint());
  QLineEdit* start = Edit(WindowSession::StartField());
  start->setFocus();
  start->selectAll();
}

QLineEdit* TKestrova::Edit(const FieldRow& field) const {
  return static_cast<QLineEdit*>(Control(*field.control));
}

// The fields' focus is watched on the application, which outlives the
// window: while the window's own children are torn down, focus moves and
// the watch must no longer reach this half-destroyed window.
TKestrova::~TKestrova() { disconnect(focusWatch_); }

void TKestrova::Rechnen(const FieldRow& field, const QString& text) {
  const Recalculation shown = session_.Change(field, text.toStdString());
  if (const auto* fault = std::get_if<ShownFault>(&shown)) {
    Show(fault->inputNotes);  // in sight while the box is open
    return ShowError(fault->boxText, Edit(*fault->focusAfter));
  }
  Show(std::get<ShownResults>(shown));
}

void TKestrova::Show(const ShownResults& shown) {
  SetCaption(Lab_MR, ResultControl(ControlRole::HingeResult), Text(shown.hinge));
  SetCaption(Lab_SR, ResultControl(ControlRole::ServoResult), Text(shown.servo));
  Lab_MR->setToolTip(Text(shown.tips.hinge));
  Lab_SR->setToolTip(Text(shown.tips.servo));
  Show(shown.inputNotes);  // after the results, which a note may stand after
}

void TKestrova::Show(const InputNotes& notes) {
  for (const NoteRow& row : NoteTable()) {
    const Note& note = notes.*row.note;
    QLabel*& label = notes_[NoteIndex(row)];
    if (note.text.empty()) {
      if (label != nullptr) label->hide();
      continue;
    }
    if (label == nullptr) label = MakeNote(row, this);
    const QString brief = Text(note.brief);
    const QFontMetrics metrics = label->fontMetrics();
    const int width = metrics.horizontalAdvance(brief);
    const int afterRight =
        row.after == ControlRole::None ? 0 : Control(ResultControl(row.after))->geometry().right() + 1;
    const Rect place = NotePlaceFor(row, row.geometry, width, kTextHeight, afterRight);
    label->setText(place.width < width ? metrics.elidedText(brief, Qt::ElideRight, place.width) : brief);
    label->setGeometry(place.left, place.top, place.width, place.height);
    const QString full = Text(note.text);
    label->setToolTip(full);
    label->setAccessibleDescription(full);
    label->show();
  }
}

}  // namespace kestrova
