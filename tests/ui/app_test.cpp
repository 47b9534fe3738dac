// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/app.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <csignal>

#include "form/rows/version.h"
#include "ui/main_window.h"

// How the program presents itself to the desktop, and how it ends.
namespace {

QString Read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

}  // namespace

class AppTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase() { kestrova::ApplyApplicationIdentity(); }

  void oneApplicationIdNamesEntryIconAndMetadata() {
    const QString id = QString::fromLatin1(kestrova::kAppId);
    QCOMPARE(QGuiApplication::desktopFileName(), id);
    QVERIFY(!QApplication::windowIcon().isNull());
    QVERIFY(!QApplication::windowIcon().pixmap(64).isNull());  // the SVG renders
    // The files as built, named by the id and naming each other by it.
    const QString data = QStringLiteral(KESTROVA_DATA_DIR "/") + id;
    QVERIFY(QFileInfo::exists(data + QStringLiteral(".svg")));
    QVERIFY(
        Read(data + QStringLiteral(".desktop")).contains(QStringLiteral("\nIcon=") + id + QLatin1Char('\n')));
    const QString metainfo = Read(data + QStringLiteral(".metainfo.xml"));
    QVERIFY(metainfo.contains(QStringLiteral("<id>") + id + QStringLiteral("</id>")));
    QVERIFY(metainfo.contains(QStringLiteral("\">") + id + QStringLiteral(".desktop</launchable>")));
  }

  void aTerminationSignalClosesTheWindowAndExitsWithZero() {
    kestrova::TKestrova window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    kestrova::CloseWindowsOnTerminationSignals();
    QTimer::singleShot(0, [] { std::raise(SIGTERM); });
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!window.isVisible());
  }

  // Started where no window can be shown: one German line on standard error
  // and exit code 1, none of Qt's advice.
  void withoutADisplayItSaysSoInGermanAndEndsWithOne_data() {
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("display");
    QTest::newRow("no display named") << QString() << QString();
    QTest::newRow("X asked for, no display named") << QStringLiteral("xcb") << QString();
    QTest::newRow("Wayland asked for, no display named") << QStringLiteral("wayland") << QString();
    // No X server listens at a display number this high.
    QTest::newRow("a display named that is not there") << QString() << QStringLiteral(":65000");
  }
  void withoutADisplayItSaysSoInGermanAndEndsWithOne() {
    QFETCH(QString, platform);
    QFETCH(QString, display);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
      environment.remove(QString::fromLatin1(name));
    }
    if (!platform.isEmpty()) environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    if (!display.isEmpty()) environment.insert(QStringLiteral("DISPLAY"), display);
    QProcess kestrova;
    kestrova.setProcessEnvironment(environment);
    kestrova.start(QStringLiteral(KESTROVA_PROGRAM), {});
    QVERIFY(kestrova.waitForFinished(30000));
    QCOMPARE(kestrova.exitStatus(), QProcess::NormalExit);
    QCOMPARE(kestrova.exitCode(), 1);
    const QString said = QString::fromUtf8(kestrova.readAllStandardError());
    QVERIFY2(said.endsWith(QString::fromUtf8(kestrova::kNoDisplay) + u'\n'), qPrintable(said));
    QVERIFY2(!said.contains(QStringLiteral("Reinstalling")), qPrintable(said));
    QVERIFY(kestrova.readAllStandardOutput().isEmpty());
  }
};

QTEST_MAIN(AppTest)
#include "app_test.moc"
