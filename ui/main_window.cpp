#include "ui/main_window.h"

#include <QLabel>
#include <QLineEdit>
#include <limits>

#include "calc/recalc_run.h"
#include "calc/servo_units.h"
#include "ui/control_table.h"
#include "ui/diagram_view.h"
#include "ui/field_edit.h"
#include "ui/show_error.h"

namespace kestrova {
namespace {

constexpr QColor kSilver{192, 192, 192};
constexpr QColor kBlue{0, 0, 255};
constexpr int kTextHeight = 13;  // a label's height in the window's font

// The window's font: "MS Sans Serif" 8 pt at 96 dpi where installed, else the
// closest sans serif of the desktop.
QFont FormFont() {
  QFont font;
  font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                    QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                    QStringLiteral("DejaVu Sans")});
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(11);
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
  if (row.ink == ControlInk::Blue) palette.setColor(QPalette::WindowText, kBlue);
  label->setPalette(palette);
  label->setFont(FontOf(row, parent->font()));
  label->move(row.geometry.topLeft());
  SetCaption(label, QString::fromUtf8(row.text));
  return label;
}

QLineEdit* MakeEdit(const ControlRow& row, QWidget* parent) {
  auto* edit = new FieldEdit(QString::fromUtf8(row.text), parent);
  edit->setMaxLength(std::numeric_limits<int>::max());  // no length limit
  edit->setFont(FontOf(row, parent->font()));
  edit->setGeometry(row.geometry);
  return edit;
}

QString InServoUnitsText(double moment) {
  const ServoTorque torque = InServoUnits(moment);
  return QStringLiteral("Für Servo-Datenblätter:\n%1 kg·cm, %2 oz·in")
      .arg(QString::fromStdString(FormatTorque(torque.kgcm)),
           QString::fromStdString(FormatTorque(torque.ozin)));
}

QWidget* MakeControl(const ControlRow& row, QWidget* parent) {
  switch (row.kind) {
    case ControlKind::Picture:
      return new DiagramView(parent);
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
  setWindowTitle(QStringLiteral("Kestrova V1.3"));
  setFont(FormFont());
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, kSilver);
  setPalette(palette);
  setAutoFillBackground(true);

  for (const ControlRow& row : ControlTable()) {
    MakeControl(row, this)->setObjectName(QString::fromUtf8(row.name));
  }
  // A caption is read together with what it names.
  for (const ControlRow& row : ControlTable()) {
    if (row.captionOf == nullptr) continue;
    findChild<QLabel*>(QString::fromUtf8(row.name))
        ->setBuddy(findChild<QWidget*>(QString::fromUtf8(row.captionOf)));
  }
  Lab_MR = findChild<QLabel*>(QStringLiteral("Lab_MR"));
  Lab_SR = findChild<QLabel*>(QStringLiteral("Lab_SR"));
  const auto help = FieldHelpTable();
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    QLineEdit* field = findChild<QLineEdit*>(QString::fromUtf8(help[i].name));
    field->setAccessibleName(QString::fromUtf8(help[i].accessibleName));
    field->setAccessibleDescription(QString::fromUtf8(help[i].description));
    field->setToolTip(QString::fromUtf8(help[i].toolTip) +
                      QStringLiteral("\nDezimaltrennzeichen ist der Punkt."));
    if (i > 0) setTabOrder(fields_[i - 1], field);
    fields_[i] = field;
  }
  // The stored result texts are those of the stored inputs; a model of its
  // own gives their exact values for the tooltips, and the window's model
  // keeps its start state.
  HingeModel storedInputs;
  ShowServoUnits(RecalcRun(storedInputs, CurrentTexts()));
  // Connected only now: loading the stored texts is no change by the user.
  for (QLineEdit* field : fields_) connect(field, &QLineEdit::textChanged, this, &TKestrova::FieldChanged);

  // The client area the controls need (402 x 245) with the window's own
  // margin; the frame comes on top, from the window manager.
  resize(403, 247);
  // The window's size follows the screen's scale, its place does not: it
  // opens 72, 62 screen pixels from the corner at every scale factor.
  move((QPointF(72, 62) / devicePixelRatioF()).toPoint());
  fields_[0]->setFocus();
  fields_[0]->selectAll();
}

InputTexts TKestrova::CurrentTexts() const {
  InputTexts texts;
  for (std::size_t i = 0; i < fields_.size(); ++i) texts.*kInputOrder[i] = fields_[i]->text().toStdString();
  return texts;
}

void TKestrova::Rechnen() {
  const RecalcResult result = RecalcRun(model_, CurrentTexts());
  SetCaption(Lab_MR, QString::fromStdString(result.hingeMoment));
  SetCaption(Lab_SR, QString::fromStdString(result.servoMoment));
  ShowServoUnits(result);
}

void TKestrova::ShowServoUnits(const RecalcResult& result) {
  if (result.values.inputError) {
    const QString why = QStringLiteral("Die Rudertiefe ist größer als die Profiltiefe.");
    Lab_MR->setToolTip(why);
    Lab_SR->setToolTip(why);
    return;
  }
  Lab_MR->setToolTip(InServoUnitsText(result.values.MR));
  Lab_SR->setToolTip(InServoUnitsText(result.values.SR));
}

void TKestrova::FieldChanged() {
  try {
    Rechnen();
  } catch (const std::exception& fault) {
    ShowError(fault);
  }
}

}  // namespace kestrova
