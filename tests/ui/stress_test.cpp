// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Thousands of random edits on the real window, as a person would make them:
// typing (non-ASCII too), Backspace and Delete, cursor moves, select-all,
// cut, paste of random texts (long ones too), undo and redo, Tab and
// Shift+Tab; error boxes are answered with OK. After every keystroke:
//   - each field holds exactly what a shadow predicts: a detached line edit
//     per field that receives the same keystrokes but has no program behind it;
//   - each change of a field is one run: when the run on a shadow model of
//     the same texts succeeds, both labels show its texts; when it faults,
//     exactly one box was shown and the labels kept their texts.
// KESTROVA_STRESS_SEED replays a run; KESTROVA_STRESS_EDITS sets its length.

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <array>
#include <memory>
#include <random>

#include "calc/math_error.h"
#include "calc/recalc_run.h"
#include "error_box_watcher.h"
#include "form/rows/rows.h"
#include "ui/app.h"
#include "ui/main_window.h"

namespace {

int EnvInt(const char* name, int fallback) {
  bool ok = false;
  const int value = qEnvironmentVariableIntValue(name, &ok);
  return ok ? value : fallback;
}

// Every error box makes the offscreen platform say that it cannot pass size
// hints on; thousands of boxes would bury the test's own output.
QtMessageHandler qtTestHandler = nullptr;
void DropSizeHintNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.contains(QLatin1String("propagateSizeHints"))) return;
  qtTestHandler(type, context, message);
}

}  // namespace

class StressTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<kestrova::TKestrova> window_;
  std::array<QLineEdit*, 8> fields_{};
  std::array<std::unique_ptr<QLineEdit>, 8> shadows_;
  kestrova::HingeModel shadowModel_;
  std::mt19937 rng_;
  std::size_t current_ = 0;
  int runs_ = 0, faultingRuns_ = 0;
  QString pending_;  // characters still to type after a select-all

  // What the shadow runs of the current keystroke predict.
  int expectedBoxes_ = 0;
  QString expectedHinge_, expectedServo_;

  QLabel* Label(const char* name) const { return window_->findChild<QLabel*>(QString::fromLatin1(name)); }

  void ShadowRun() {
    kestrova::InputTexts texts;
    const auto fields = kestrova::FieldTable();
    for (std::size_t i = 0; i < 8; ++i) texts.*fields[i].text = shadows_[i]->text().toStdString();
    ++runs_;
    try {
      const kestrova::RecalcResult r = kestrova::RecalcRun(shadowModel_, texts);
      expectedHinge_ = QString::fromStdString(r.hinge);
      expectedServo_ = QString::fromStdString(r.servo);
    } catch (const kestrova::EMathError&) {
      ++faultingRuns_;
      ++expectedBoxes_;
    }
  }

  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

  QString RandomText() {
    static const QString kShort[] = {"39",  "170", "40",    "450", "12",    "0.5",   "7.5", "16", "0",
                                     "-40", "1e3", "2e",    "0,5", "7.5 ",  "1e200", "",    "85", ".",
                                     "-.",  "E5",  "1.25x", "200", "1e400", " 39",   "ä",   "17"};
    switch (Pick(10)) {
      case 0:
        return QString(100 + Pick(20000), QLatin1Char('0' + Pick(10)));  // long
      case 1: {
        QString junk;
        for (int i = 0, n = 1 + Pick(40); i < n; ++i) junk += QChar(char16_t(32 + Pick(400)));
        return junk;
      }
      default:
        return kShort[Pick(std::size(kShort))];
    }
  }

  QChar RandomChar() {
    static const QString kChars =
        QStringLiteral("0123456789012345678901234567890123456789+-.,eE  abxzäöüß°€µ");
    return kChars.at(Pick(kChars.size()));
  }

  // One keystroke to the focused field and to its shadow.
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(fields_[current_], key, modifiers);
    QTest::keyClick(shadows_[current_].get(), key, modifiers);
  }

  void Type(QChar ch) {
    const auto key = Qt::Key(ch.toUpper().unicode());
    for (QWidget* target :
         {static_cast<QWidget*>(fields_[current_]), static_cast<QWidget*>(shadows_[current_].get())}) {
      QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(ch));
      QApplication::sendEvent(target, &press);
      QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(ch));
      QApplication::sendEvent(target, &release);
    }
  }

  // Tab or Shift+Tab: the window moves the focus; the shadows are told the same.
  void MoveFocus(bool forward) {
    QTest::keyClick(fields_[current_], forward ? Qt::Key_Tab : Qt::Key_Backtab,
                    forward ? Qt::NoModifier : Qt::ShiftModifier);
    const Qt::FocusReason reason = forward ? Qt::TabFocusReason : Qt::BacktabFocusReason;
    QFocusEvent out(QEvent::FocusOut, reason);
    QApplication::sendEvent(shadows_[current_].get(), &out);
    current_ = (current_ + (forward ? 1 : 7)) % 8;
    QFocusEvent in(QEvent::FocusIn, reason);
    QApplication::sendEvent(shadows_[current_].get(), &in);
  }

  // A value a modeller would type into the current field.
  QString SensibleValue() {
    static const std::pair<int, int> kRanges[] = {{5, 60},   {100, 300}, {20, 90}, {200, 900},
                                                  {-30, 30}, {1, 12},    {5, 15},  {10, 25}};
    const auto [low, high] = kRanges[current_];
    const int value = low + Pick(high - low + 1);
    if (current_ == 5) return QStringLiteral("0.%1").arg(value);  // lift coefficient
    return Pick(3) == 0 ? QStringLiteral("%1.5").arg(value) : QString::number(value);
  }

  void RandomKeystroke(QString& what) {
    if (!pending_.isEmpty()) {
      const QChar ch = pending_.front();
      pending_.remove(0, 1);
      what = QStringLiteral("type ") + ch;
      return Type(ch);
    }
    const int roll = Pick(112);
    if (roll >= 100) {  // retype the field with a sensible value
      pending_ = SensibleValue();
      what = QStringLiteral("select all to type ") + pending_;
      return Key(Qt::Key_A, Qt::ControlModifier);
    }
    if (roll < 42) {
      const QChar ch = RandomChar();
      what = QStringLiteral("type ") + ch;
      return Type(ch);
    }
    if (roll < 50) return what = QStringLiteral("Backspace"), Key(Qt::Key_Backspace);
    if (roll < 55) return what = QStringLiteral("Delete"), Key(Qt::Key_Delete);
    if (roll < 63) {
      static const Qt::Key kMoves[] = {Qt::Key_Home, Qt::Key_End, Qt::Key_Left, Qt::Key_Right};
      const Qt::Key key = kMoves[Pick(4)];
      const bool select = Pick(2) == 0;
      what = QStringLiteral("cursor key %1%2").arg(key).arg(select ? " with Shift" : "");
      return Key(key, select ? Qt::ShiftModifier : Qt::NoModifier);
    }
    if (roll < 71) return what = QStringLiteral("select all"), Key(Qt::Key_A, Qt::ControlModifier);
    if (roll < 75) return what = QStringLiteral("cut"), Key(Qt::Key_X, Qt::ControlModifier);
    if (roll < 82) {
      const QString text = RandomText();
      what = QStringLiteral("paste %1 characters").arg(text.size());
      QApplication::clipboard()->setText(text);
      return Key(Qt::Key_V, Qt::ControlModifier);
    }
    if (roll < 87) return what = QStringLiteral("undo"), Key(Qt::Key_Z, Qt::ControlModifier);
    if (roll < 91)
      return what = QStringLiteral("redo"), Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    if (roll < 96) return what = QStringLiteral("Tab"), MoveFocus(true);
    what = QStringLiteral("Shift+Tab");
    MoveFocus(false);
  }

 private Q_SLOTS:
  void initTestCase() {
    kestrova::ApplyApplicationIdentity();
    qtTestHandler = qInstallMessageHandler(DropSizeHintNotes);
  }

  void randomEditsKeepEveryKeystrokeAndResult() {
    const auto seed =
        static_cast<unsigned>(EnvInt("KESTROVA_STRESS_SEED", static_cast<int>(std::random_device{}())));
    const int edits = EnvInt("KESTROVA_STRESS_EDITS", 20000);
    qInfo("stress seed %u, %d edits (replay with KESTROVA_STRESS_SEED=%u)", seed, edits, seed);
    rng_.seed(seed);

    window_ = std::make_unique<kestrova::TKestrova>();
    window_->show();
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    const auto fieldRows = kestrova::FieldTable();
    for (std::size_t i = 0; i < 8; ++i) {
      fields_[i] = window_->findChild<QLineEdit*>(QString::fromUtf8(fieldRows[i].name));
      shadows_[i] = std::make_unique<QLineEdit>(fields_[i]->text());
      shadows_[i]->setMaxLength(fields_[i]->maxLength());
      connect(shadows_[i].get(), &QLineEdit::textChanged, this, &StressTest::ShadowRun);
    }
    shadows_[0]->selectAll();  // the window starts with the speed selected
    QCOMPARE(QApplication::focusWidget(), fields_[0]);

    ErrorBoxWatcher watcher;
    QString hinge = Label("Lab_MR")->text(), servo = Label("Lab_SR")->text();
    for (int n = 0; n < edits; ++n) {
      QTRY_COMPARE(QApplication::activeWindow(), window_.get());  // a person types into the window
      QCOMPARE(QApplication::focusWidget(), fields_[current_]);
      const qsizetype boxesBefore = watcher.boxes().size();
      expectedBoxes_ = 0;
      expectedHinge_ = hinge;
      expectedServo_ = servo;

      QString what;
      RandomKeystroke(what);
      const QByteArray where = QStringLiteral("edit %1 (%2) in %3, seed %4")
                                   .arg(n)
                                   .arg(what, fields_[current_]->objectName())
                                   .arg(seed)
                                   .toUtf8();

      for (std::size_t i = 0; i < 8; ++i) {
        QVERIFY2(fields_[i]->text() == shadows_[i]->text(), where.constData());
      }
      QVERIFY2(fields_[current_]->cursorPosition() == shadows_[current_]->cursorPosition(),
               where.constData());
      QVERIFY2(fields_[current_]->selectedText() == shadows_[current_]->selectedText(), where.constData());
      QVERIFY2(watcher.boxes().size() - boxesBefore == expectedBoxes_, where.constData());
      QVERIFY2(Label("Lab_MR")->text() == expectedHinge_, where.constData());
      QVERIFY2(Label("Lab_SR")->text() == expectedServo_, where.constData());
      hinge = expectedHinge_;
      servo = expectedServo_;
    }
    qInfo("%d runs, %d of them faulting, %lld error boxes answered", runs_, faultingRuns_,
          static_cast<long long>(watcher.boxes().size()));
  }
};

QTEST_MAIN(StressTest)
#include "stress_test.moc"
