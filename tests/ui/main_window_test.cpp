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
#include <memory>

#include "calc/recalc_run.h"
#include "error_box_watcher.h"
#include "ui/app.h"
#include "ui/field_edit.h"

using kestrova::TKestrova;

namespace {

const QString kZeroDivide = QStringLiteral("Gleitkommadivision durch Null.");
const QString kInvalidOp = QStringLiteral("Ungültige Gleitkommaoperation.");
const QString kOverflow = QStringLiteral("Gleitkommaüberlauf.");
const QString kInputError = QStringLiteral("Eingabefehler");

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

  QLineEdit* Field(const QString& name) const { return window_->findChild<QLineEdit*>(name); }
  QLabel* Label(const QString& name) const { return window_->findChild<QLabel*>(name); }
  QString Hinge() const { return Label(QStringLiteral("Lab_MR"))->text(); }
  QString Servo() const { return Label(QStringLiteral("Lab_SR"))->text(); }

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
    } else {
      QTest::keyClicks(field, edit.typed);
    }
  }

 private Q_SLOTS:
  void initTestCase() {
    kestrova::ApplyApplicationIdentity();
    kestrova::UseGermanQtTexts();
  }
  void init() { window_ = std::make_unique<TKestrova>(); }
  void cleanup() { window_.reset(); }

  void controlTable_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QColor>("ink");
    QTest::addColumn<int>("ground");  // QPalette role the label is painted in
    const QColor text = QApplication::palette().color(QPalette::WindowText);
    const QColor blue(0, 0, 255);
    const int form = -1, button = QPalette::Button, light = QPalette::Midlight;
    auto row = [](const char* name) -> QTestData& { return QTest::newRow(name); };
    row("Image1") << "kestrova::DiagramView" << QRect(0, 0, 402, 209) << "" << false << text << form;
    row("Lab_MR") << "QLabel" << QRect(232, 216, 59, 13) << " 11.5 Ncm" << true << blue << button;
    row("Label1") << "QLabel" << QRect(136, 216, 89, 13) << "Rudermoment =" << true << blue << form;
    row("Label3") << "QLabel" << QRect(72, 176, 19, 13) << "Ca :" << false << text << form;
    row("Label4") << "QLabel" << QRect(8, 48, 64, 13) << "Speed [m/s] :" << false << text << form;
    row("Label5") << "QLabel" << QRect(184, 0, 208, 13) << "Achtung: alle Maßangaben in mm eingeben!" << false
                  << text << light;
    row("Label6") << "QLabel" << QRect(24, 216, 67, 13) << "Ergebnisse:" << true << text << form;
    row("Label7") << "QLabel" << QRect(360, 160, 6, 13) << "°" << true << text << form;
    row("Label2") << "QLabel" << QRect(136, 232, 88, 13) << "Servomoment =" << true << blue << form;
    row("Lab_SR") << "QLabel" << QRect(232, 232, 56, 13) << "  5.4 Ncm" << true << blue << button;
    row("TTF") << "QLineEdit" << QRect(224, 24, 41, 21) << "170" << true << text << form;
    row("TTK") << "QLineEdit" << QRect(264, 96, 33, 21) << "40" << true << text << form;
    row("TBK") << "QLineEdit" << QRect(328, 120, 41, 21) << "450" << true << text << form;
    row("Teta") << "QLineEdit" << QRect(320, 160, 33, 21) << "12" << true << text << form;
    row("TVm") << "QLineEdit" << QRect(24, 64, 33, 21) << "39" << true << text << form;
    row("TCa") << "QLineEdit" << QRect(96, 168, 33, 21) << "0.5" << true << text << form;
    row("TSH") << "QLineEdit" << QRect(72, 96, 33, 21) << "7.5" << true << text << form;
    row("TRH") << "QLineEdit" << QRect(200, 96, 33, 21) << "16" << true << text << form;
  }
  void controlTable() {
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    QFETCH(QString, kind);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(bool, bold);
    QFETCH(QColor, ink);
    QFETCH(int, ground);

    auto* control = window_->findChild<QWidget*>(name);
    QVERIFY(control != nullptr);
    QCOMPARE(control->parentWidget(), window_.get());
    QCOMPARE(QString::fromLatin1(control->metaObject()->className()), kind);
    QCOMPARE(control->font().bold(), bold);
    QCOMPARE(control->font().pixelSize(), 11);
    QCOMPARE(control->pos(), geometry.topLeft());
    if (auto* label = qobject_cast<QLabel*>(control)) {
      QCOMPARE(label->text(), text);
      QVERIFY(label->autoFillBackground());  // never transparent
      QCOMPARE(label->palette().color(QPalette::WindowText), ink);
      const QColor expectedGround =
          ground < 0 ? QColor(192, 192, 192) : QApplication::palette().color(QPalette::ColorRole(ground));
      QCOMPARE(label->palette().color(QPalette::Window), expectedGround);
      // Sized to its text in our font, and close to the width it had in the
      // original one.
      QCOMPARE(label->size(), QSize(label->fontMetrics().horizontalAdvance(text), 13));
      QVERIFY2(qAbs(label->width() - geometry.width()) <= qMax(3, geometry.width() / 6),
               qPrintable(QString::number(label->width())));
    } else {
      QCOMPARE(control->size(), geometry.size());
    }
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
      QCOMPARE(edit->text(), text);
      QCOMPARE(edit->palette().color(QPalette::Text), QApplication::palette().color(QPalette::Text));
      QVERIFY(edit->maxLength() >= 1 << 24);
      QCOMPARE(edit->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
    }
  }

  void stackingFollowsTheTable() {
    QStringList order;
    for (QObject* child : window_->children()) {
      if (child->isWidgetType()) order << child->objectName();
    }
    const QStringList expected = {"Image1", "Lab_MR", "Label1", "Label3", "Label4", "Label5",
                                  "Label6", "Label7", "Label2", "Lab_SR", "TTF",    "TTK",
                                  "TBK",    "Teta",   "TVm",    "TCa",    "TSH",    "TRH"};
    QCOMPARE(order, expected);
    // The edits lie above the diagram, a label above it too.
    QCOMPARE(window_->childAt(QPoint(230, 30)), Field(QStringLiteral("TTF")));
    QCOMPARE(window_->childAt(QPoint(75, 180)), Label(QStringLiteral("Label3")));
  }

  void windowStartsAsDesigned() {
    ShowActive();
    QCOMPARE(window_->objectName(), QStringLiteral("Kestrova"));
    QCOMPARE(window_->windowTitle(), QStringLiteral("Kestrova V" KESTROVA_VERSION));
    QCOMPARE(window_->palette().color(QPalette::Window), QColor(192, 192, 192));
    // In screen pixels, at every scale factor (this test also runs at
    // QT_SCALE_FACTOR=2); the size scales with the screen.
    const qreal scale = window_->devicePixelRatio();
    QCOMPARE((QPointF(window_->frameGeometry().topLeft()) * scale).toPoint(), QPoint(72, 62));
    QVERIFY(window_->width() >= 402 && window_->height() >= 245);
    QVERIFY(window_->frameGeometry().width() <= 411 && window_->frameGeometry().height() <= 274);
    QCOMPARE(Hinge(), QStringLiteral(" 11.5 Ncm"));
    QCOMPARE(Servo(), QStringLiteral("  5.4 Ncm"));
  }

  void resizingMovesNothing() {
    ShowActive();
    QList<QRect> before;
    for (QWidget* w : window_->findChildren<QWidget*>()) before << w->geometry();
    window_->resize(900, 700);
    QCoreApplication::processEvents();
    window_->resize(200, 100);
    QCoreApplication::processEvents();
    QList<QRect> after;
    for (QWidget* w : window_->findChildren<QWidget*>()) after << w->geometry();
    QCOMPARE(after, before);
  }

  void focusSelectionAndTabOrder() {
    ShowActive();
    QCOMPARE(QApplication::focusWidget(), Field(QStringLiteral("TVm")));
    QCOMPARE(Field(QStringLiteral("TVm"))->selectedText(), QStringLiteral("39"));
    const QStringList order = {"TTF", "TTK", "TBK", "Teta", "TCa", "TSH", "TRH", "TVm"};
    for (const QString& name : order) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), Field(name));
      QCOMPARE(Field(name)->selectedText(), Field(name)->text());
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), Field(QStringLiteral("TRH")));
    QCOMPARE(Field(QStringLiteral("TRH"))->selectedText(), QStringLiteral("16"));
  }

  void typingRecalculatesAtEveryKeystroke() {
    ShowActive();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // into TTF, "170" selected
    QLineEdit* ttf = Field(QStringLiteral("TTF"));
    QTest::keyClick(ttf, Qt::Key_2);
    QCOMPARE(Hinge(), kInputError);
    QCOMPARE(Servo(), kInputError);
    QTest::keyClick(ttf, Qt::Key_0);
    QCOMPARE(Hinge(), kInputError);
    QTest::keyClick(ttf, Qt::Key_0);
    QCOMPARE(ttf->text(), QStringLiteral("200"));
    // The same three runs on a model of our own give the texts to expect.
    kestrova::HingeModel model;
    kestrova::RecalcResult expected;
    for (const char* ttfText : {"2", "20", "200"}) {
      expected = kestrova::RecalcRun(model, {"39", ttfText, "40", "450", "12", "0.5", "7.5", "16"});
    }
    QCOMPARE(Hinge(), QString::fromStdString(expected.hingeMoment));
    QCOMPARE(Servo(), QString::fromStdString(expected.servoMoment));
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

  void faultsShowOneBoxEachAndKeepTheResults_data() {
    QTest::addColumn<QList<Edit>>("edits");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("hinge");
    QTest::addColumn<QString>("servo");
    QTest::newRow("emptying TTF") << QList<Edit>{{"TTF", ""}} << QStringList{kZeroDivide} << " 11.5 Ncm"
                                  << "  5.4 Ncm";
    QTest::newRow("emptying TTF, then typing 2")
        << QList<Edit>{{"TTF", ""}, {"TTF", "2"}} << QStringList{kZeroDivide} << kInputError << kInputError;
    QTest::newRow("emptying TRH, then TSH")
        << QList<Edit>{{"TRH", ""}, {"TSH", ""}} << QStringList{kZeroDivide, kInvalidOp} << " 11.5 Ncm"
        << "  5.4 Ncm";
    QTest::newRow("typing 1e200 over the speed")
        << QList<Edit>{{"TVm", "1e200"}} << QStringList{kOverflow} << " 7.6E+0037 Ncm"
        << " 3.6E+0037 Ncm";
    QTest::newRow("chord equal to the total chord, then larger")
        << QList<Edit>{{"TTK", "170"}, {"TTK", "171"}} << QStringList{kZeroDivide} << kInputError
        << kInputError;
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

  void qtsOwnTextsAreGerman() {
    std::unique_ptr<QMenu> menu(Field(QStringLiteral("TCa"))->createStandardContextMenu());
    QStringList texts;
    for (QAction* action : menu->actions()) {
      if (!action->isSeparator()) texts << action->text().section(QLatin1Char('\t'), 0, 0);
    }
    QCOMPARE(texts, QStringList({"&Rückgängig", "Wieder&herstellen", "&Ausschneiden", "&Kopieren",
                                 "Einf&ügen", "Löschen", "Alles auswählen"}));
  }

  void aPastedOrDroppedTextKeepsItsFirstLine_data() {
    QTest::addColumn<Way>("way");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("kept");
    const std::pair<Way, const char*> ways[] = {
        {Way::Keyboard, "pasting"}, {Way::ContextMenu, "pasting from the menu"}, {Way::Drop, "dropping"}};
    for (const auto& [way, how] : ways) {
      QTest::addRow("%s 7.5 LF", how) << way << "7.5\n"
                                      << "7.5";
      QTest::addRow("%s 7.5 CR LF", how) << way << "7.5\r\n"
                                         << "7.5";
      QTest::addRow("%s 12 LF 5", how) << way << "12\n5"
                                       << "12";
      QTest::addRow("%s 7.5 space", how) << way << "7.5 "
                                         << "7.5 ";  // one line: kept as it stands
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
    kestrova::InputTexts texts{"39", "170", "40", "450", "12", "0.5", kept.toStdString(), "16"};
    const kestrova::RecalcResult expected = kestrova::RecalcRun(model, texts);
    QCOMPARE(Hinge(), QString::fromStdString(expected.hingeMoment));
    QCOMPARE(Servo(), QString::fromStdString(expected.servoMoment));
  }

  void aMegabytePasteIsKeptAndFaultsOnce() {
    ShowActive();
    ErrorBoxWatcher watcher;
    const QString huge(1 << 20, QLatin1Char('7'));
    QApplication::clipboard()->setText(huge);
    QLineEdit* span = Field(QStringLiteral("TBK"));
    span->setFocus();
    span->selectAll();
    QTest::keyClick(span, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(span->text(), huge);
    QCOMPARE(watcher.texts(), QStringList{kOverflow});
    QCOMPARE(Hinge(), QStringLiteral(" 11.5 Ncm"));
    QTest::keyClick(span, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(span->text(), QStringLiteral("450"));
    QCOMPARE(watcher.boxes().size(), 1);
  }

  void closingTheWindowEndsTheLoopWithZero() {
    ShowActive();
    QTimer::singleShot(0, window_.get(), &QWidget::close);
    QCOMPARE(QApplication::exec(), 0);
  }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
