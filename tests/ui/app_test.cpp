#include "ui/app.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QTest>
#include <QTimer>
#include <csignal>

#include "form/version.h"
#include "ui/close_on_signal.h"
#include "ui/main_window.h"

// How the program presents itself to the desktop, and how it ends.
class AppTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase() { kestrova::ApplyApplicationIdentity(); }

  void oneApplicationIdNamesEntryIconAndMetadata() {
    const QString id = QString::fromLatin1(kestrova::kAppId);
    QCOMPARE(QGuiApplication::desktopFileName(), id);
    QVERIFY(!QApplication::windowIcon().isNull());
    QVERIFY(!QApplication::windowIcon().pixmap(64).isNull());  // the SVG renders
    for (const char* file : {".desktop", ".svg", ".metainfo.xml"}) {
      QVERIFY2(QFileInfo::exists(QStringLiteral(KESTROVA_DATA_DIR "/") + id + QString::fromLatin1(file)),
               file);
    }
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
