// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main_window.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <cstddef>
#include <memory>
#include <string_view>

#include "calc/recalc_run.h"
#include "error_box_watcher.h"
#include "form/examples/examples.h"
#include "form/rows/rows.h"
#include "form/rows/window.h"
#include "form/session/error_box.h"
#include "form/wording/catalogue.h"
#include "support/rows_by_name.h"
#include "ui/app.h"
#include "ui/diagram_view.h"
#include "ui/field_edit.h"

using kestrova::TKestrova;

namespace {

QString Utf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// In the language spoken, which the test speaks once it has started.
QString Overflow() { return QString::fromStdString(kestrova::FaultBoxText(kestrova::MathFault::Overflow)); }
QString InputError() { return Utf8(kestrova::Say(kestrova::kInputErrorText)); }

// One edit: a field's whole text selected and replaced by typing; an empty
// text means pressing Delete on the selection.
struct Edit {
  QString field;
  QString typed;
};

}  // namespace

Q_DECLARE_METATYPE(QList<Edit>)

// How a text reaches a field from elsewhere.
enum class Way { Keyboard, ContextMenu, Drop };
Q_DECLARE_METATYPE(Way)

class MainWindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TKestrova> window_;
  // A session of the test's own, changed as the window's is by each edit
  // the test makes: what the window should show in any language.
  std::unique_ptr<kestrova::WindowSession> shadow_;

  void Shadow(const QString& field, const QString& text) {
    (void)shadow_->Change(*kestrova::test::FindField(field.toStdString()), text.toStdString());
  }
  const kestrova::RowLook& ShadowLook(std::string_view row) const {
    return shadow_->Look(*kestrova::test::FindRow(row));
  }
  // form/'s example of what a row says, which is German, while the window
  // speaks German; in another language, what the shadow says there.
  static QString Expected(std::string_view example, std::string_view shadow) {
    return Utf8(kestrova::Spoken() == kestrova::Language::German ? example : shadow);
  }

  QLineEdit* Field(const QString& name) const { return window_->findChild<QLineEdit*>(name); }
  QLabel* Label(const QString& name) const { return window_->findChild<QLabel*>(name); }
  QLabel* Result(kestrova::RowRole role) const {
    return Label(QString::fromLatin1(kestrova::RowOf(role).name));
  }
  QString Hinge() const { return Result(kestrova::RowRole::HingeResult)->text(); }
  QString Servo() const { return Result(kestrova::RowRole::ServoResult)->text(); }
  QLabel* NoteAfterTheServoResult() const {
    for (const kestrova::Row& row : kestrova::RowTable()) {
      if (kestrova::AfterOf(row) == &kestrova::RowOf(kestrova::RowRole::ServoResult))
        return Label(QString::fromLatin1(row.name));
    }
    return nullptr;
  }

  // A label's own ground: the window's silver, or the system palette's colour
  // of that role.
  static QColor Ground(kestrova::RowGround ground) {
    switch (ground) {
      case kestrova::RowGround::ButtonFace:
        return QApplication::palette().color(QPalette::Button);
      case kestrova::RowGround::Light3D:
        return QColor(kestrova::kLight3D.red, kestrova::kLight3D.green, kestrova::kLight3D.blue);
      case kestrova::RowGround::Form:
        break;
    }
    return QColor(kestrova::kSilver.red, kestrova::kSilver.green, kestrova::kSilver.blue);
  }

  void ShowActive() {
    window_->show();
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  }

  // As a person types: into the active window, the whole text selected.
  void TypeOver(const Edit& edit) {
    QTRY_COMPARE(QApplication::activeWindow(), window_.get());
    QLineEdit* field = Field(edit.field);
    field->setFocus();
    field->selectAll();
    if (edit.typed.isEmpty()) {
      QTest::keyClick(field, Qt::Key_Delete);
      Shadow(edit.field, edit.typed);
    } else {
      QTest::keyClicks(field, edit.typed);
      for (qsizetype end = 1; end <= edit.typed.size(); ++end) Shadow(edit.field, edit.typed.left(end));
    }
  }

  // As a person pastes: the whole text selected, the clipboard's pasted over it.
  void PasteOver(const Edit& edit) {
    QApplication::clipboard()->setText(edit.typed);
    QLineEdit* field = Field(edit.field);
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    (void)shadow_->Paste(*kestrova::test::FindField(edit.field.toStdString()), edit.typed.toStdString());
    Shadow(edit.field, field->text());
  }

 private Q_SLOTS:
  void initTestCase() {
    kestrova::ApplyApplicationIdentity();
    kestrova::SpeakTheUsersLanguage();
    kestrova::UseQtTextsInTheLanguageSpoken();
  }
  void init() {
    window_ = std::make_unique<TKestrova>();
    shadow_ = std::make_unique<kestrova::WindowSession>();
  }
  void cleanup() { window_.reset(); }

  // Each run of these tests names the one language it speaks, one that
  // Kestrova has: German, and English again.
  void speaksTheLanguageTheRunNames() {
    QCOMPARE(Utf8(kestrova::TagOf(kestrova::Spoken())), qEnvironmentVariable("LANGUAGE"));
  }

  // Every control stands as its row of the window's description says.
  void controlTable_data() {
    QTest::addColumn<int>("row");
    const auto rows = kestrova::RowTable();
    for (std::size_t i = 0; i < rows.size(); ++i) {
      // A note is made when it first has something to say.
      if (rows[i].kind != kestrova::RowKind::Note) QTest::newRow(rows[i].name) << static_cast<int>(i);
    }
  }
  void controlTable() {
    QFETCH(int, row);
    const kestrova::Row& design = kestrova::RowTable()[static_cast<std::size_t>(row)];
    const QString text = Utf8(kestrova::Say(design.text));
    const QRect geometry(design.geometry.left, design.geometry.top, design.geometry.width,
                         design.geometry.height);

    auto* control = window_->findChild<QWidget*>(QString::fromLatin1(design.name));
    QVERIFY(control != nullptr);
    QCOMPARE(control->parentWidget(), window_.get());
    QCOMPARE(control->font().bold(), design.font == kestrova::RowFont::Bold);
    QCOMPARE(control->font().pixelSize(), kestrova::kFontPixelSize);
    QCOMPARE(control->pos(), geometry.topLeft());
    switch (design.kind) {
      case kestrova::RowKind::Picture:
        QCOMPARE(control->size(), geometry.size());
        QVERIFY(qobject_cast<kestrova::DiagramView*>(control) != nullptr);
        break;
      case kestrova::RowKind::Label: {
        auto* label = qobject_cast<QLabel*>(control);
        QVERIFY(label != nullptr);
        QCOMPARE(label->text(), text);
        QVERIFY(label->autoFillBackground());  // never transparent
        const QColor ink = design.ink == kestrova::RowInk::Blue
                               ? QColor(kestrova::kBlue.red, kestrova::kBlue.green, kestrova::kBlue.blue)
                               : QApplication::palette().color(QPalette::WindowText);
        QCOMPARE(label->palette().color(QPalette::WindowText), ink);
        QCOMPARE(label->palette().color(QPalette::Window), Ground(design.ground));
        // Sized to its text in our font, and the design's own text close to
        // the width it had in the original one.
        QCOMPARE(label->size(), QSize(label->fontMetrics().horizontalAdvance(text), kestrova::kTextHeight));
        if (text == QString::fromUtf8(design.text))
          QVERIFY2(qAbs(label->width() - geometry.width()) <= qMax(3, geometry.width() / 6),
                   qPrintable(QString::number(label->width())));
        break;
      }
      case kestrova::RowKind::Note:
        QFAIL("a note is not made at start");
      case kestrova::RowKind::Edit: {
        auto* edit = qobject_cast<QLineEdit*>(control);
        QVERIFY(edit != nullptr);
        QCOMPARE(edit->size(), geometry.size());
        QCOMPARE(edit->text(), text);
        QCOMPARE(edit->accessibleName(), Utf8(kestrova::Say(kestrova::FieldOf(design)->accessibleName)));
        QCOMPARE(edit->palette().color(QPalette::Text), QApplication::palette().color(QPalette::Text));
        QCOMPARE(edit->maxLength(), kestrova::kFieldMaxLength);
        QCOMPARE(edit->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
        break;
      }
    }
  }

  void stackingFollowsTheTable() {
    QStringList order;
    for (QObject* child : window_->children()) {
      if (child->isWidgetType()) order << child->objectName();
    }
    QStringList expected;
    // Every row but the notes, which are made when they first have something to say.
    for (const kestrova::Row& row : kestrova::RowTable()) {
      if (row.kind != kestrova::RowKind::Note) expected << QString::fromLatin1(row.name);
    }
    QCOMPARE(order, expected);
    // The edits lie above the diagram, a label above it too.
    QCOMPARE(window_->childAt(QPoint(230, 30)), Field(QStringLiteral("TTF")));
    QCOMPARE(window_->childAt(QPoint(75, 180)), Label(QStringLiteral("Label3")));
  }

  void windowStartsAsDesigned() {
    ShowActive();
    QCOMPARE(window_->objectName(), QStringLiteral("Kestrova"));
    QCOMPARE(window_->windowTitle(), QString::fromStdString(kestrova::WindowCaption()));
    QCOMPARE(window_->palette().color(QPalette::Window), Ground(kestrova::RowGround::Form));
    // In screen pixels, at every scale factor (this test also runs at
    // QT_SCALE_FACTOR=2); the size scales with the screen.
    const qreal scale = window_->devicePixelRatio();
    QCOMPARE((QPointF(window_->frameGeometry().topLeft()) * scale).toPoint(),
             QPoint(kestrova::kWindowLeft, kestrova::kWindowTop));
    QVERIFY(window_->width() >= 402 && window_->height() >= 245);
    QVERIFY(window_->frameGeometry().width() <= 411 && window_->frameGeometry().height() <= 274);
    QCOMPARE(Hinge(), QStringLiteral(" 11.5 Ncm"));
    QCOMPARE(Servo(), QStringLiteral("  5.4 Ncm"));
  }

  void resizingMovesNothing() {
    ShowActive();
    QList<QRect> before;
    for (QWidget* w : window_->findChildren<QWidget*>()) before << w->geometry();
    for (const QSize size : {QSize(900, 700), QSize(200, 100)}) {
      window_->resize(size);
      QTRY_COMPARE(window_->size(), size);
    }
    QList<QRect> after;
    for (QWidget* w : window_->findChildren<QWidget*>()) after << w->geometry();
    QCOMPARE(after, before);
  }

  void focusSelectionAndTabOrder() {
    ShowActive();
    const QString start = QString::fromLatin1(kestrova::WindowSession::StartField().name);
    QCOMPARE(QApplication::focusWidget(), Field(start));
    QCOMPARE(Field(start)->selectedText(), Field(start)->text());
    // Round the tab order, back to the first.
    QStringList order;
    for (const kestrova::FieldRow& row : kestrova::FieldTable()) order << QString::fromLatin1(row.name);
    order << order.takeFirst();
    for (const QString& name : order) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), Field(name));
      QCOMPARE(Field(name)->selectedText(), Field(name)->text());
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), Field(order.at(order.size() - 2)));
    QCOMPARE(Field(order.at(order.size() - 2))->selectedText(), Field(order.at(order.size() - 2))->text());
  }

  void typingRecalculatesAtEveryKeystroke() {
    ShowActive();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // into TTF, "170" selected
    QLineEdit* ttf = Field(QStringLiteral("TTF"));
    QTest::keyClick(ttf, Qt::Key_2);
    QCOMPARE(Hinge(), InputError());
    QCOMPARE(Servo(), InputError());
    QTest::keyClick(ttf, Qt::Key_0);
    QCOMPARE(Hinge(), InputError());
    QTest::keyClick(ttf, Qt::Key_0);
    QCOMPARE(ttf->text(), QStringLiteral("200"));
    // The same three runs on a model of our own give the texts to expect.
    kestrova::HingeModel model;
    kestrova::InputTexts texts = kestrova::StoredInputTexts();
    kestrova::RecalcResult expected;
    for (const char* ttfText : {"2", "20", "200"}) {
      texts.TTF = ttfText;
      expected = kestrova::RecalcRun(model, texts);
    }
    QCOMPARE(Hinge(), QString::fromStdString(expected.hinge));
    QCOMPARE(Servo(), QString::fromStdString(expected.servo));
    QCOMPARE(Hinge(), QStringLiteral(" 11.8 Ncm"));
  }

  void everyKindOfEditRecalculates() {
    ShowActive();
    QLineEdit* ca = Field(QStringLiteral("TCa"));
    ca->setFocus();
    ca->selectAll();
    QTest::keyClick(ca, Qt::Key_X, Qt::ControlModifier);  // cut: Ca reads as 0
    QCOMPARE(ca->text(), QString());
    QCOMPARE(Hinge(), QStringLiteral("  8.6 Ncm"));
    QTest::keyClick(ca, Qt::Key_Z, Qt::ControlModifier);  // undo
    QCOMPARE(ca->text(), QStringLiteral("0.5"));
    QCOMPARE(Hinge(), QStringLiteral(" 11.5 Ncm"));
    QTest::keyClick(ca, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);  // redo
    QCOMPARE(ca->text(), QString());
    QCOMPARE(Hinge(), QStringLiteral("  8.6 Ncm"));
    QApplication::clipboard()->setText(QStringLiteral("0,5"));
    QTest::keyClick(ca, Qt::Key_V, Qt::ControlModifier);  // paste a decimal comma
    QCOMPARE(ca->text(), QStringLiteral("0,5"));
    QCOMPARE(Hinge(), QStringLiteral("  8.6 Ncm"));
    QCOMPARE(Servo(), QStringLiteral("  4.0 Ncm"));
    QTest::keyClick(ca, Qt::Key_Backspace);
    QTest::keyClick(ca, Qt::Key_Backspace);
    QCOMPARE(ca->text(), QStringLiteral("0"));
    QTest::keyClicks(ca, QStringLiteral(".5"));
    QCOMPARE(Hinge(), QStringLiteral(" 11.5 Ncm"));
  }

  // The examples every front end's tests type.
  void faultsShowOneBoxEachAndKeepTheResults_data() {
    QTest::addColumn<QList<Edit>>("edits");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("hinge");
    QTest::addColumn<QString>("servo");
    const auto text = [](std::string_view utf8) { return QString::fromUtf8(utf8.data(), utf8.size()); };
    for (const kestrova::FaultExample& example : kestrova::kFaultExamples) {
      QList<Edit> edits;
      QStringList boxes;
      for (const kestrova::TypedOver& edit : example.Edits()) {
        edits.append({text(edit.field), text(edit.typed)});
        if (edit.box) boxes.append(QString::fromStdString(kestrova::FaultBoxText(*edit.box)));
      }
      // The results as they stand, "Eingabefehler" in the language spoken.
      QTest::newRow(std::string(example.what).c_str())
          << edits << boxes << text(kestrova::Say(example.hinge)) << text(kestrova::Say(example.servo));
    }
  }
  void faultsShowOneBoxEachAndKeepTheResults() {
    QFETCH(QList<Edit>, edits);
    QFETCH(QStringList, boxes);
    QFETCH(QString, hinge);
    QFETCH(QString, servo);
    ShowActive();
    ErrorBoxWatcher watcher;
    for (const Edit& edit : edits) {
      TypeOver(edit);
      QCOMPARE(Field(edit.field)->text(), edit.typed);  // kept as typed
    }
    QCOMPARE(watcher.texts(), boxes);
    for (const ErrorBoxWatcher::Box& box : watcher.boxes()) {
      QCOMPARE(box.caption, QCoreApplication::applicationName());
      QCOMPARE(box.icon, QMessageBox::Critical);
      QCOMPARE(box.buttonCount, 1);
      QCOMPARE(box.okText, QStringLiteral("OK"));
    }
    QCOMPARE(Hinge(), hinge);
    QCOMPARE(Servo(), servo);
    QTRY_COMPARE(QApplication::activeWindow(), window_.get());
    QCOMPARE(QApplication::focusWidget(), Field(edits.back().field));
  }

  void qtsOwnTextsAreInTheLanguageSpoken() {
    std::unique_ptr<QMenu> menu(Field(QStringLiteral("TCa"))->createStandardContextMenu());
    QStringList texts;
    for (QAction* action : menu->actions()) {
      if (!action->isSeparator()) texts << action->text().section(QLatin1Char('\t'), 0, 0);
    }
    if (kestrova::Spoken() == kestrova::Language::German) {
      QCOMPARE(texts, QStringList({"&Rückgängig", "Wieder&herstellen", "&Ausschneiden", "&Kopieren",
                                   "Einf&ügen", "Löschen", "Alles auswählen"}));
    } else {
      QCOMPARE(texts, QStringList({"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete", "Select All"}));
    }
  }

  void aPastedOrDroppedTextKeepsItsFirstLine_data() {
    QTest::addColumn<Way>("way");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("kept");
    const std::pair<Way, const char*> ways[] = {
        {Way::Keyboard, "pasting"}, {Way::ContextMenu, "pasting from the menu"}, {Way::Drop, "dropping"}};
    for (const auto& [way, how] : ways) {
      for (const kestrova::FirstLineExample& example : kestrova::kFirstLineExamples) {
        const QString pasted =
            QString::fromUtf8(example.pasted.data(), static_cast<qsizetype>(example.pasted.size()));
        QString tag = pasted;
        tag.replace(QLatin1Char('\n'), QStringLiteral(" LF"))
            .replace(QLatin1Char('\r'), QStringLiteral(" CR"));
        QTest::addRow("%s %s", how, qPrintable(tag))
            << way << pasted
            << QString::fromUtf8(example.kept.data(), static_cast<qsizetype>(example.kept.size()));
      }
    }
  }
  void aPastedOrDroppedTextKeepsItsFirstLine() {
    QFETCH(Way, way);
    QFETCH(QString, text);
    QFETCH(QString, kept);
    ShowActive();
    QLineEdit* arm = Field(QStringLiteral("TSH"));
    arm->setFocus();
    arm->selectAll();
    QTest::keyClick(arm, Qt::Key_Delete);  // an empty servo arm: no servo moment, no fault
    QSignalSpy runs(arm, &QLineEdit::textChanged);
    switch (way) {
      case Way::Keyboard:
        QApplication::clipboard()->setText(text);
        QTest::keyClick(arm, Qt::Key_V, Qt::ControlModifier);
        break;
      case Way::ContextMenu: {
        QApplication::clipboard()->setText(text);
        QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(5, 5), arm->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(arm, &request);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu != nullptr);
        QAction* paste = kestrova::PasteAction(menu);
        QVERIFY(paste != nullptr);
        paste->trigger();
        menu->close();
        break;
      }
      case Way::Drop: {
        QMimeData dragged;
        dragged.setText(text);
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(arm, &enter);  // the field becomes the drop's target
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(arm, &drop);
        break;
      }
    }
    QCOMPARE(arm->text(), kept);
    QCOMPARE(runs.count(), 1);
    kestrova::HingeModel model;
    kestrova::InputTexts texts = kestrova::StoredInputTexts();
    texts.TSH = kept.toStdString();
    const kestrova::RecalcResult expected = kestrova::RecalcRun(model, texts);
    QCOMPARE(Hinge(), QString::fromStdString(expected.hinge));
    QCOMPARE(Servo(), QString::fromStdString(expected.servo));
  }

  void aMegabytePasteIsCutToTheFieldsLengthAndFaultsOnce() {
    ShowActive();
    ErrorBoxWatcher watcher;
    const QString huge(1 << 20, QLatin1Char('7'));
    QApplication::clipboard()->setText(huge);
    QLineEdit* span = Field(QStringLiteral("TBK"));
    span->setFocus();
    span->selectAll();
    QTest::keyClick(span, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(span->text(), huge.left(kestrova::kFieldMaxLength));
    QCOMPARE(watcher.texts(), QStringList{Overflow()});
    QCOMPARE(Hinge(), QStringLiteral(" 11.5 Ncm"));
    QTest::keyClick(span, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(span->text(), QStringLiteral("450"));
    QCOMPARE(watcher.boxes().size(), 1);
  }

  // The examples of form/'s notes, typed (a megabyte pasted) into a fresh
  // window: each in its place, in full as its tooltip and accessible
  // description, the other note nowhere.
  void notesSayWhatATextWasReadAsAndWhetherTheLinkageReaches_data() {
    QTest::addColumn<int>("row");
    int row = 0;
    for (const kestrova::NoteExample& example : kestrova::kNoteExamples) {
      const QString text = Utf8(example.text);
      QTest::addRow("%s \"%s\"%s", example.field.data(), qPrintable(text),
                    example.length > 0 ? " and on to a megabyte" : "")
          << row++;
    }
  }
  void notesSayWhatATextWasReadAsAndWhetherTheLinkageReaches() {
    QFETCH(int, row);
    const kestrova::NoteExample& example = kestrova::kNoteExamples[row];
    const QString field = Utf8(example.field);
    const QString text = QString::fromStdString(kestrova::ExampleText(example));
    ShowActive();
    ErrorBoxWatcher watcher;
    if (example.length > 0) {
      PasteOver({field, text});
    } else {
      TypeOver({field, text});
    }
    QCOMPARE(Field(field)->text(), text.left(kestrova::kFieldMaxLength));
    QTRY_COMPARE(QApplication::activeWindow(), window_.get());  // any box answered

    for (const kestrova::Row& design : kestrova::RowTable()) {
      if (design.kind != kestrova::RowKind::Note) continue;
      QLabel* note = Label(QString::fromLatin1(design.name));
      if (design.role != example.on) {
        QVERIFY2(note == nullptr || note->isHidden(), design.name);
        continue;
      }
      QVERIFY(note != nullptr);
      QVERIFY(note->isVisible());
      const kestrova::RowLook& look = shadow_->Look(design);
      QCOMPARE(note->text(), Expected(example.brief, look.text));
      const QString full = Expected(example.note, look.tip);
      QCOMPARE(note->toolTip(), full);
      QCOMPARE(note->accessibleDescription(), full);
      QCOMPARE(note->palette().color(QPalette::WindowText),
               QColor(kestrova::kMaroon.red, kestrova::kMaroon.green, kestrova::kMaroon.blue));
      // In the window, over nothing else, the drawing included.
      QVERIFY(window_->rect().contains(note->geometry()));
      for (QWidget* other : window_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (other == note || other->isHidden()) continue;
        QVERIFY2(!other->geometry().intersects(note->geometry()), qPrintable(other->objectName()));
      }
    }
    // The servo's rotation on the servo result's tooltip.
    const std::string_view tip = shadow_->Look(kestrova::RowOf(kestrova::RowRole::ServoResult)).tip;
    const QString line =
        example.servoLine.empty() ? QString() : Expected(example.servoLine, tip.substr(tip.rfind('\n') + 1));
    if (!line.isEmpty())
      QVERIFY2(Result(kestrova::RowRole::ServoResult)->toolTip().endsWith(QLatin1Char('\n') + line),
               qPrintable(Result(kestrova::RowRole::ServoResult)->toolTip()));
  }

  void aNoteComesAndGoesWithItsCauseThroughPasteUndoAndErrorBoxes() {
    ShowActive();
    ErrorBoxWatcher watcher;
    const QString reading = QString::fromLatin1(kestrova::RowOf(kestrova::RowRole::Readings).name);
    QCOMPARE(Label(reading), nullptr);  // nothing new while every text is a number
    QLineEdit* ca = Field(QStringLiteral("TCa"));
    ca->setFocus();
    ca->selectAll();
    QApplication::clipboard()->setText(QStringLiteral("0,5"));
    QTest::keyClick(ca, Qt::Key_V, Qt::ControlModifier);
    QVERIFY(Label(reading) != nullptr && Label(reading)->isVisible());
    const QString shown = Label(reading)->text();
    QTest::keyClick(ca, Qt::Key_Z, Qt::ControlModifier);  // undo: "0.5" again
    QVERIFY(Label(reading)->isHidden());
    QTest::keyClick(ca, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);  // redo
    QVERIFY(Label(reading)->isVisible());
    QCOMPARE(Label(reading)->text(), shown);
    TypeOver({QStringLiteral("TTF"), QString()});  // no chord: an error box
    QCOMPARE(watcher.texts(),
             QStringList{QString::fromStdString(kestrova::FaultBoxText(kestrova::MathFault::ZeroDivide))});
    QVERIFY(Label(reading)->isVisible());
    QCOMPARE(Label(reading)->text(), shown);
    TypeOver({QStringLiteral("TTF"), QStringLiteral("170")});
    QVERIFY(Label(reading)->isVisible());
    TypeOver({QStringLiteral("TCa"), QStringLiteral("0.5")});
    QVERIFY(Label(reading)->isHidden());
    QCOMPARE(watcher.boxes().size(), 1);
  }

  void aNoteStandsPastAResultGrownLong() {
    ShowActive();
    TypeOver({QStringLiteral("TTK"), QStringLiteral("200")});  // wider than the chord
    TypeOver({QStringLiteral("Teta"), QStringLiteral("30")});
    QLabel* servo = Result(kestrova::RowRole::ServoResult);
    QCOMPARE(servo->text(), InputError());
    QLabel* note = NoteAfterTheServoResult();
    QVERIFY(note != nullptr && note->isVisible());
    QVERIFY(note->x() > servo->geometry().right());
    QVERIFY(note->geometry().right() < window_->width());
  }

  // A servo moment grown long leaves the linkage's note less room than its
  // brief needs: the brief is cut short with "…", and what is left fits.
  void aNoteLeftTooLittleRoomIsCutWithAnEllipsis() {
    const kestrova::NoteExample* unreachable = nullptr;
    for (const kestrova::NoteExample& example : kestrova::kNoteExamples) {
      if (example.field == "Teta" && example.text == "30") unreachable = &example;
    }
    QVERIFY(unreachable != nullptr);
    ShowActive();
    TypeOver({Utf8(unreachable->field), Utf8(unreachable->text)});
    TypeOver({QStringLiteral("TVm"), QStringLiteral("1000000")});
    QLabel* note = NoteAfterTheServoResult();
    QVERIFY(note != nullptr && note->isVisible());
    const QString brief = Expected(unreachable->brief, ShadowLook(note->objectName().toStdString()).text);
    QVERIFY2(note->fontMetrics().horizontalAdvance(brief) > note->width(), qPrintable(Servo()));
    const QString shown = note->text();
    QVERIFY2(shown.size() > 1 && shown.endsWith(QChar(u'…')) && brief.startsWith(shown.chopped(1)),
             qPrintable(shown));
    QVERIFY(note->fontMetrics().horizontalAdvance(shown) <= note->width());
    QVERIFY(note->x() > Result(kestrova::RowRole::ServoResult)->geometry().right());
    QVERIFY(note->geometry().right() < window_->width());
  }

  // form/'s examples of what to type and how far the answer holds, typed
  // and pasted into a fresh window: the line a label or a note shows, or a
  // row's tip (its tooltip and accessible description), holds it or not;
  // in another language than the examples', it is all the shadow says
  // there. What a list or a field's help shows is the page's.
  void saysWhatToTypeAndHowFarTheAnswerHolds_data() {
    QTest::addColumn<int>("example");
    int at = 0;
    for (const kestrova::HelpExample& example : kestrova::kHelpExamples) {
      if (example.where == kestrova::Said::Text || example.where == kestrova::Said::Tip)
        QTest::newRow(std::string(example.what).c_str()) << at;
      ++at;
    }
  }
  void saysWhatToTypeAndHowFarTheAnswerHolds() {
    QFETCH(int, example);
    const kestrova::HelpExample& help = kestrova::kHelpExamples[example];
    ShowActive();
    ErrorBoxWatcher watcher;
    for (const kestrova::Edit& edit : help.Edits()) {
      const Edit over{Utf8(edit.field), Utf8(edit.text)};
      if (edit.pasted) {
        PasteOver(over);
      } else {
        TypeOver(over);
      }
    }
    QStringList lines;
    auto* row = window_->findChild<QWidget*>(Utf8(help.row));
    if (row != nullptr && row->isVisible()) {
      QCOMPARE(row->accessibleDescription(), row->toolTip());
      const QString said =
          help.where == kestrova::Said::Text ? qobject_cast<QLabel*>(row)->text() : row->toolTip();
      lines = said.split(QLatin1Char('\n'));
    }
    if (kestrova::Spoken() == kestrova::Language::German) {
      QVERIFY2(lines.contains(Utf8(help.line)) == help.says, qPrintable(lines.join(QLatin1Char('\n'))));
    } else {
      const kestrova::RowLook& look = ShadowLook(help.row);
      const std::string_view said = help.where == kestrova::Said::Text ? look.text : look.tip;
      QCOMPARE(lines, look.shown ? Utf8(said).split(QLatin1Char('\n')) : QStringList());
    }
    QVERIFY(watcher.boxes().isEmpty());
  }

  void closingTheWindowEndsTheLoopWithZero() {
    ShowActive();
    QTimer::singleShot(0, window_.get(), &QWidget::close);
    QCOMPARE(QApplication::exec(), 0);
  }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
