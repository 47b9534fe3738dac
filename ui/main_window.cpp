// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main_window.h"

#include <QLabel>
#include <QLineEdit>
#include <limits>

#include "form/control_table.h"
#include "form/recalculation.h"
#include "form/result_tips.h"
#include "form/window.h"
#include "ui/diagram_view.h"
#include "ui/field_edit.h"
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

// A label sizes itself to its text, anchored at its left edge.
void SetCaption(QLabel* label, const QString& text) {
  label->setText(text);
  label->resize(label->fontMetrics().horizontalAdvance(text), kTextHeight);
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
  if (row.ground == ControlGround::Light3D)
    palette.setColor(QPalette::Window, palette.color(QPalette::Midlight));
  if (row.ink == ControlInk::Blue) palette.setColor(QPalette::WindowText, ToColor(kBlue));
  label->setPalette(palette);
  label->setFont(FontOf(row, parent->font()));
  label->move(row.geometry.left, row.geometry.top);
  SetCaption(label, Text(row.text));
  return label;
}

QLineEdit* MakeEdit(const ControlRow& row, QWidget* parent) {
  auto* edit = new FieldEdit(Text(row.text), parent);
  edit->setMaxLength(std::numeric_limits<int>::max());  // no length limit
  edit->setFont(FontOf(row, parent->font()));
  edit->setGeometry(row.geometry.left, row.geometry.top, row.geometry.width, row.geometry.height);
  return edit;
}

QWidget* MakeControl(const ControlRow& row, QWidget* parent) {
  switch (row.kind) {
    case ControlKind::Picture:
      return new DiagramView(QSize(row.geometry.width, row.geometry.height), parent);
    case ControlKind::Label:
      return MakeLabel(row, parent);
    case ControlKind::Edit:
      return MakeEdit(row, parent);
  }
  return nullptr;
}

}  // namespace

TKestrova::TKestrova(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Kestrova"));
  setWindowTitle(Text(WindowCaption()));
  setFont(FormFont());
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, ToColor(kSilver));
  setPalette(palette);
  setAutoFillBackground(true);

  for (const ControlRow& row : ControlTable()) {
    MakeControl(row, this)->setObjectName(Text(row.name));
  }
  // A caption is read together with what it names.
  for (const ControlRow& row : ControlTable()) {
    if (row.captionOf == nullptr) continue;
    findChild<QLabel*>(Text(row.name))->setBuddy(findChild<QWidget*>(Text(row.captionOf)));
  }
  Lab_MR = findChild<QLabel*>(Text(ResultControl(ControlRole::HingeResult).name));
  Lab_SR = findChild<QLabel*>(Text(ResultControl(ControlRole::ServoResult).name));
  QLineEdit* previous = nullptr;
  for (const FieldRow& row : FieldTable()) {
    QLineEdit* field = findChild<QLineEdit*>(Text(row.name));
    field->setAccessibleName(Text(row.accessibleName));
    field->setAccessibleDescription(Text(row.description));
    field->setToolTip(Text(FieldToolTip(row)));
    if (previous != nullptr) setTabOrder(previous, field);
    previous = field;
    fields_.push_back({field, row.text});
  }
  ShowToolTips(StoredResultToolTips());
  // Connected only now: loading the stored texts is no change by the user.
  for (const Field& field : fields_) {
    connect(field.edit, &QLineEdit::textChanged, this, &TKestrova::Rechnen);
  }

  resize(kClientWidth, kClientHeight);
  // The window's size follows the screen's scale, its place does not: it
  // opens at the same screen pixels at every scale factor.
  move((QPointF(kWindowLeft, kWindowTop) / devicePixelRatioF()).toPoint());
  auto* start = findChild<QLineEdit*>(Text(StartField().name));
  start->setFocus();
  start->selectAll();
}

InputTexts TKestrova::CurrentTexts() const {
  InputTexts texts;
  for (const Field& field : fields_) texts.*field.text = field.edit->text().toStdString();
  return texts;
}

void TKestrova::Rechnen() {
  const Recalculation run = Recalculate(model_, CurrentTexts());
  if (const auto* fault = std::get_if<ShownFault>(&run)) return ShowError(fault->boxText);
  Show(std::get<ShownResults>(run));
}

void TKestrova::Show(const ShownResults& shown) {
  SetCaption(Lab_MR, Text(shown.hinge));
  SetCaption(Lab_SR, Text(shown.servo));
  ShowToolTips(shown.tips);
}

void TKestrova::ShowToolTips(const ResultTips& tips) {
  Lab_MR->setToolTip(Text(tips.hinge));
  Lab_SR->setToolTip(Text(tips.servo));
}

}  // namespace kestrova
