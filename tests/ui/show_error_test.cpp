// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/show_error.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include "error_box_watcher.h"
#include "form/session/error_box.h"
#include "ui/app.h"

class ShowErrorTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase() { kestrova::ApplyApplicationIdentity(); }

  void showsOneModalCriticalBoxWithTheTitleAndOk() {
    QLineEdit field;
    ErrorBoxWatcher watcher;
    const std::string text = kestrova::FaultBoxText(kestrova::MathFault::Overflow);
    kestrova::ShowError(text, &field);
    QCOMPARE(watcher.boxes().size(), 1);
    const ErrorBoxWatcher::Box& box = watcher.boxes().front();
    QCOMPARE(box.text, QString::fromStdString(text));
    QCOMPARE(box.caption, QString::fromStdString(
                              kestrova::AppTitle(QCoreApplication::applicationFilePath().toStdString())));
    QCOMPARE(box.caption, QStringLiteral("show_error_test"));
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.buttonCount, 1);
    QVERIFY(box.okButton);
    QVERIFY(box.applicationModal);
  }

  void endsAMouseGrabAndGivesTheFocusToTheFieldItIsGiven() {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* first = new QLineEdit(&window);
    auto* second = new QLineEdit(&window);
    layout->addWidget(first);
    layout->addWidget(second);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    first->setFocus();
    first->grabMouse();
    QCOMPARE(QWidget::mouseGrabber(), first);

    ErrorBoxWatcher watcher;
    const std::string text = kestrova::FaultBoxText(kestrova::MathFault::ZeroDivide);
    kestrova::ShowError(text, second);
    QCOMPARE(watcher.texts(), QStringList{QString::fromStdString(text)});
    QCOMPARE(QWidget::mouseGrabber(), nullptr);
    QTRY_COMPARE(QApplication::activeWindow(), &window);
    QCOMPARE(QApplication::focusWidget(), second);
  }
};

QTEST_MAIN(ShowErrorTest)
#include "show_error_test.moc"
