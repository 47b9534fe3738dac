// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/app.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QTest>
#include <QTimer>
#include <csignal>

#include "form/version.h"
#include "ui/close_on_signal.h"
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
};

QTEST_MAIN(AppTest)
#include "app_test.moc"
