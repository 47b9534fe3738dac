// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main_window.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include "form/rows/window.h"
#include "form/wording/catalogue.h"
#include "ui/diagram_view.h"
#include "ui/field_edit.h"
#include "ui/key_order.h"
#include "ui/show_error.h"

namespace kestrova {
namespace {

QColor ToColor(Rgb rgb) { return QColor(rgb.red, rgb.green, rgb.blue); }
QString Text(std::string_view utf8) { return QString::fromUtf8(utf8); }

QFont FormFont() {
  QFont font;
  QStringList families;
  for (const char* family : kFontFamilies) families << Text(family);
  font.setFamilies(families);
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(kFontPixelSize);
  return font;
}

QFont FontOf(const Row& row, const QFont& formFont) {
  QFont font = formFont;
  font.setBold(row.font == RowFont::Bold);
  return font;
}

// A label's text in its place, which may follow the right edge of the row it
// stands after; a text wider than its room is cut short with "…".
void SetCaption(QLabel* label, const Row& row, const QString& text, int afterRight) {
  const QFontMetrics metrics = label->fontMetrics();
  const int width = metrics.horizontalAdvance(text);
  const Rect place = PlaceFor(row, row.geometry, width, kTextHeight, afterRight);
  label->setText(place.width < width ? metrics.elidedText(text, Qt::ElideRight, place.width) : text);
  label->setGeometry(place.left, place.top, place.width, place.height);
}

QLabel* MakeLabel(const Row& row, const QString& text, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setAutoFillBackground(true);  // no label is transparent
  QPalette palette = label->palette();
  if (row.ground == RowGround::ButtonFace)
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
  if (row.ground == RowGround::Light3D) palette.setColor(QPalette::Window, ToColor(kLight3D));
  if (row.ink == RowInk::Blue) palette.setColor(QPalette::WindowText, ToColor(kBlue));
  if (row.ink == RowInk::Maroon) palette.setColor(QPalette::WindowText, ToColor(kMaroon));
  label->setPalette(palette);
  label->setFont(FontOf(row, parent->font()));
  SetCaption(label, row, text, 0);
  return label;
}

QLineEdit* MakeEdit(const Row& row, WindowSession& session, QWidget* parent) {
  const FieldRow& field = *FieldOf(row);
  auto* edit = new FieldEdit(
      Text(session.Text(field)),
      [&session, &field](std::string_view text) { return session.Paste(field, text); }, parent);
  edit->setMaxLength(kFieldMaxLength);
  edit->setFont(FontOf(row, parent->font()));
  edit->setGeometry(row.geometry.left, row.geometry.top, row.geometry.width, row.geometry.height);
  return edit;
}

QWidget* MakeControl(const Row& row, WindowSession& session, QWidget* parent) {
  QWidget* control = nullptr;
  switch (row.kind) {
    case RowKind::Picture:
      control = new DiagramView(QSize(row.geometry.width, row.geometry.height), parent);
      break;
    case RowKind::Edit:
      control = MakeEdit(row, session, parent);
      break;
    case RowKind::Label:
    case RowKind::Note:
      control = MakeLabel(row, Text(session.Look(row).text), parent);
      break;
  }
  control->setObjectName(Text(row.name));
  return control;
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

  // A row hidden as the window opens, a note, is made when it first shows.
  for (const Row& row : RowTable()) {
    if (session_.Look(row).shown) controls_[RowIndex(row)] = MakeControl(row, session_, this);
  }
  // A caption is read together with what it names.
  for (const Row& row : RowTable()) {
    if (const Row* caption = CaptionOf(row)) static_cast<QLabel*>(Control(*caption))->setBuddy(Control(row));
  }
  QLineEdit* previous = nullptr;
  for (const FieldRow& row : FieldTable()) {
    QLineEdit* field = Edit(row);
    field->setAccessibleName(Text(Say(row.accessibleName)));
    if (previous != nullptr) setTabOrder(previous, field);
    previous = field;
    connect(field, &QLineEdit::textChanged, this, [this, &row](const QString& text) { Rechnen(row, text); });
  }
  focusWatch_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    for (const FieldRow& field : FieldTable()) {
      if (Edit(field) == now) session_.Enter(field);
    }
  });
  Show(session_.Opening());

  resize(kClientWidth, kClientHeight);
  // The window's size follows the screen's scale, its place does not: it
  // opens at the same screen pixels at every scale factor.
  move((QPointF(kWindowLeft, kWindowTop) / devicePixelRatioF()).toPoint());
  QLineEdit* start = Edit(WindowSession::StartField());
  start->setFocus();
  start->selectAll();
}

QLineEdit* TKestrova::Edit(const FieldRow& field) const {
  return static_cast<QLineEdit*>(Control(*field.row));
}

// The fields' focus is watched on the application, which outlives the
// window: while the window's own children are torn down, focus moves and
// the watch must no longer reach this half-destroyed window.
TKestrova::~TKestrova() { disconnect(focusWatch_); }

void TKestrova::Rechnen(const FieldRow& field, const QString& text) {
  const Answer answer = session_.Change(field, text.toStdString());
  Show(answer.rows);  // the notes too while a box is open
  if (answer.box) ShowError(answer.box->text, Edit(*answer.box->focusAfter));
}

void TKestrova::Show(const std::vector<RowUpdate>& updates) {
  for (const RowUpdate& update : updates) {
    QWidget*& control = controls_[RowIndex(*update.row)];
    if (control == nullptr && !update.shown) continue;
    if (control == nullptr) control = MakeControl(*update.row, session_, this);
    if (update.tip) {
      const QString tip = Text(*update.tip);
      control->setToolTip(tip);
      control->setAccessibleDescription(tip);
    }
    if (update.text) {  // a label's or a note's: a field's text is the user's
      const int afterRight = update.after != nullptr ? Control(*update.after)->geometry().right() + 1 : 0;
      SetCaption(static_cast<QLabel*>(control), *update.row, Text(*update.text), afterRight);
    }
    control->setVisible(update.shown);
  }
}

}  // namespace kestrova
