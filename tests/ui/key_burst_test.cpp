// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window on a real X server (Xvfb, started by on_xvfb.sh), typed into by
// xdotool with no delay between the keys, around its error boxes: each of
// form/'s fault examples as a person types it, Tab and Shift+Tab to the
// field, Ctrl+A, the text, and Enter for each box that opens. The window
// reads no key until xdotool has sent them all, so every key after the one
// that opens a box is typed before the box is there. Then the outcome: what
// each field holds, the results, the boxes shown and closed, where the
// focus is. KESTROVA_BURST_ROUNDS sets how many times each is typed.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <memory>

#include "form/examples/examples.h"
#include "form/rows/rows.h"
#include "form/session/error_box.h"
#include "ui/main_window.h"

namespace {

int Rounds() {
  bool ok = false;
  const int rounds = qEnvironmentVariableIntValue("KESTROVA_BURST_ROUNDS", &ok);
  return ok && rounds > 0 ? rounds : 2;
}

QString Utf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The name xdotool knows a typed character by.
QString KeyName(QChar ch) {
  if (ch.isLetterOrNumber()) return QString(ch);
  if (ch == u'.') return QStringLiteral("period");
  if (ch == u',') return QStringLiteral("comma");
  if (ch == u'-') return QStringLiteral("minus");
  return QString();
}

std::size_t FieldIndex(std::string_view name) {
  const auto fields = kestrova::FieldTable();
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (fields[i].name == name) return i;
  }
  return fields.size();
}

// Notes the text of every error box that opens, and closes a box still open
// after eight seconds: its keys were lost, and the test would wait for ever.
class BoxLog : public QObject {
 public:
  BoxLog() { qApp->installEventFilter(this); }
  QStringList texts;

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    auto* box = qobject_cast<QMessageBox*>(object);
    if (box == nullptr || event->type() != QEvent::Show) return false;
    texts << box->text();
    const QPointer<QMessageBox> open = box;
    QTimer::singleShot(8000, this, [this, open] {
      if (open == nullptr || !open->isVisible()) return;
      texts << QStringLiteral("(left open)");
      open->reject();
    });
    return false;
  }
};

}  // namespace

class KeyBurstTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<kestrova::TKestrova> window_;

  // Everything a burst can change, in one line to compare.
  QString State(const QStringList& boxes) const {
    QStringList parts;
    for (const kestrova::FieldRow& row : kestrova::FieldTable()) {
      const QString name = QString::fromLatin1(row.name);
      parts << name + QStringLiteral("=\"") + window_->findChild<QLineEdit*>(name)->text() + u'"';
    }
    for (const auto role : {kestrova::RowRole::HingeResult, kestrova::RowRole::ServoResult})
      parts << window_->findChild<QLabel*>(QString::fromLatin1(kestrova::RowOf(role).name))->text();
    parts << QStringLiteral("boxes: ") + boxes.join(QStringLiteral(", "));
    const QWidget* focus = QApplication::focusWidget();
    parts << QStringLiteral("focus in ") +
                 (focus != nullptr ? focus->objectName() : QStringLiteral("nothing"));
    parts << (QApplication::activeModalWidget() != nullptr    ? QStringLiteral("a box open")
              : QApplication::activeWindow() == window_.get() ? QStringLiteral("the window active")
                                                              : QStringLiteral("the window inactive"));
    return parts.join(QStringLiteral(" | "));
  }

 private Q_SLOTS:
  void initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty(),
             "xdotool is missing: bash scripts/deps.sh test");
  }
  void cleanup() { window_.reset(); }

  void keysLandInOrderAroundTheErrorBoxes_data() {
    QTest::addColumn<int>("example");
    for (std::size_t i = 0; i < std::size(kestrova::kFaultExamples); ++i)
      QTest::newRow(std::string(kestrova::kFaultExamples[i].what).c_str()) << static_cast<int>(i);
  }
  void keysLandInOrderAroundTheErrorBoxes() {
    QFETCH(int, example);
    const kestrova::FaultExample& typed = kestrova::kFaultExamples[example];
    const auto fields = kestrova::FieldTable();
    const auto count = fields.size();

    // The keys, and the state they leave, as the session has it.
    QStringList keys;
    QStringList boxes;
    std::vector<QString> texts;
    for (const kestrova::FieldRow& field : fields) texts.push_back(QString::fromUtf8(field.row->text));
    std::size_t at = FieldIndex(kestrova::WindowSession::StartField().name);
    for (const kestrova::TypedOver& edit : typed.Edits()) {
      const std::size_t to = FieldIndex(edit.field);
      QVERIFY(to < count);
      const std::size_t forward = (to + count - at) % count;
      if (forward <= count - forward) {
        for (std::size_t i = 0; i < forward; ++i) keys << QStringLiteral("Tab");
      } else {
        for (std::size_t i = 0; i < count - forward; ++i) keys << QStringLiteral("shift+Tab");
      }
      keys << QStringLiteral("ctrl+a");
      if (edit.typed.empty()) keys << QStringLiteral("Delete");
      for (const QChar ch : Utf8(edit.typed)) {
        QVERIFY2(!KeyName(ch).isEmpty(), qPrintable(QString(ch)));
        keys << KeyName(ch);
      }
      if (edit.box) {
        keys << QStringLiteral("Return");
        boxes << QString::fromStdString(kestrova::FaultBoxText(*edit.box));
      }
      texts[to] = Utf8(edit.typed);
      at = to;
    }
    QStringList expected;
    for (std::size_t i = 0; i < count; ++i)
      expected << QString::fromLatin1(fields[i].name) + QStringLiteral("=\"") + texts[i] + u'"';
    expected << Utf8(typed.hinge) << Utf8(typed.servo)
             << QStringLiteral("boxes: ") + boxes.join(QStringLiteral(", "))
             << QStringLiteral("focus in ") + QString::fromLatin1(fields[at].name)
             << QStringLiteral("the window active");
    const QString outcome = expected.join(QStringLiteral(" | "));
    qInfo("keys: %s", qPrintable(keys.join(u' ')));

    for (int round = 1, rounds = Rounds(); round <= rounds; ++round) {
      window_ = std::make_unique<kestrova::TKestrova>();
      window_->show();
      window_->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(window_.get()));
      QTRY_COMPARE(
          QApplication::focusWidget(),
          window_->findChild<QLineEdit*>(QString::fromLatin1(kestrova::WindowSession::StartField().name)));
      BoxLog log;
      // All keys in the X server before the window reads the first.
      QProcess xdotool;
      xdotool.start(
          QStringLiteral("xdotool"),
          QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("0")} + keys);
      QVERIFY(xdotool.waitForFinished());
      QCOMPARE(xdotool.exitCode(), 0);
      QTRY_COMPARE_WITH_TIMEOUT(State(log.texts), outcome, 10000);
    }
  }
};

QTEST_MAIN(KeyBurstTest)
#include "key_burst_test.moc"
