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
#include "form/wording/catalogue.h"
#include "support/speaking.h"
#include "ui/main_window.h"

// How the program presents itself to the desktop, and how it ends.
namespace {

QString Read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Where the desktop names the user's languages, and where it names a display.
const QStringList kLanguageNamed = {QStringLiteral("LANGUAGE"), QStringLiteral("LC_ALL"),
                                    QStringLiteral("LC_MESSAGES"), QStringLiteral("LANG")};
const QStringList kDisplayNamed = {QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("DISPLAY"),
                                   QStringLiteral("WAYLAND_DISPLAY")};

// The program started with none of these variables, and with these
// NAME=VALUE; run to its end.
struct Ended {
  bool finished;
  QProcess::ExitStatus status;
  int code;
  QString said;  // on standard error
  QByteArray output;
};
Ended RunWithout(const QStringList& removed, const QStringList& set) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const QString& name : removed) environment.remove(name);
  for (const QString& variable : set)
    environment.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
  QProcess kestrova;
  kestrova.setProcessEnvironment(environment);
  kestrova.start(QStringLiteral(KESTROVA_PROGRAM), {});
  const bool finished = kestrova.waitForFinished(30000);
  return {finished, kestrova.exitStatus(), kestrova.exitCode(),
          QString::fromUtf8(kestrova.readAllStandardError()), kestrova.readAllStandardOutput()};
}

// The line said without a display, in that language.
QString NoDisplayIn(kestrova::Language language) {
  const kestrova::test::Speaking speaking(language);
  return QString::fromUtf8(kestrova::Say(kestrova::kNoDisplay)) + u'\n';
}

}  // namespace

Q_DECLARE_METATYPE(kestrova::Language)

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
    QStringList set;
    if (!platform.isEmpty()) set << QStringLiteral("QT_QPA_PLATFORM=") + platform;
    if (!display.isEmpty()) set << QStringLiteral("DISPLAY=") + display;
    const Ended kestrova = RunWithout(kLanguageNamed + kDisplayNamed, set);
    QVERIFY(kestrova.finished);
    QCOMPARE(kestrova.status, QProcess::NormalExit);
    QCOMPARE(kestrova.code, 1);
    QVERIFY2(kestrova.said.endsWith(NoDisplayIn(kestrova::Language::German)), qPrintable(kestrova.said));
    QVERIFY2(!kestrova.said.contains(QStringLiteral("Reinstalling")), qPrintable(kestrova.said));
    QVERIFY(kestrova.output.isEmpty());
  }

  // The language of that line: the first of the desktop's UI languages
  // that Kestrova has, whatever region or code set comes with it; German
  // for none, and for the C locale. Each row's tag is what it names.
  void speaksTheFirstOfTheUsersLanguagesItHas_data() {
    QTest::addColumn<kestrova::Language>("spoken");
    const auto row = [](const char* named, kestrova::Language language) { QTest::newRow(named) << language; };
    row("LANGUAGE=en", kestrova::Language::English);
    row("LANG=en_US.UTF-8", kestrova::Language::English);
    row("LANG=de_DE.UTF-8", kestrova::Language::German);
    row("LANG=C", kestrova::Language::German);
    row("LANG=fr_FR.UTF-8", kestrova::Language::German);
    row("LANGUAGE=fr:en LANG=de_DE.UTF-8", kestrova::Language::English);
    row("LC_ALL=en_GB.UTF-8 LANG=de_DE.UTF-8", kestrova::Language::English);
    row("LC_MESSAGES=en_GB.UTF-8 LANG=de_DE.UTF-8", kestrova::Language::English);
  }
  void speaksTheFirstOfTheUsersLanguagesItHas() {
    QFETCH(kestrova::Language, spoken);
    const Ended kestrova =
        RunWithout(kLanguageNamed + kDisplayNamed, QString::fromLatin1(QTest::currentDataTag()).split(u' '));
    QCOMPARE(kestrova.code, 1);
    QCOMPARE(kestrova.said, NoDisplayIn(spoken));
  }
};

QTEST_MAIN(AppTest)
#include "app_test.moc"
