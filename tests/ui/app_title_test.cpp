#include "ui/app_title.h"

#include <QTest>

#include "ui/show_error.h"

class AppTitleTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void titleFromExecutable_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::newRow("upper case with extension") << "CALCULATOR.EXE"
                                               << "Calculator";
    QTest::newRow("cut at the first dot") << "my.tool.exe"
                                          << "my";
    QTest::newRow("directory dropped, first letter kept") << "/usr/bin/kestrova"
                                                          << "kestrova";
    QTest::newRow("mixed case below a dotted directory") << "/opt/v1.3/KesTrova"
                                                         << "Kestrova";
    QTest::newRow("non-ASCII lowered too") << "/tmp/ÜBER.bin"
                                           << "Über";
    QTest::newRow("dot file gives no title") << "/home/u/.hidden"
                                             << "";
  }
  void titleFromExecutable() {
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(kestrova::AppTitle(path), title);
  }

  void errorBoxText_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("text");
    QTest::newRow("division by zero") << "Gleitkommadivision durch Null"
                                      << "Gleitkommadivision durch Null.";
    QTest::newRow("invalid operation") << "Ungültige Gleitkommaoperation"
                                       << "Ungültige Gleitkommaoperation.";
    QTest::newRow("overflow ends in a non-ASCII letter") << "Gleitkommaüberlauf"
                                                         << "Gleitkommaüberlauf.";
    QTest::newRow("ends in a dot") << "Fertig."
                                   << "Fertig.";
    QTest::newRow("ends in a space") << "Halt "
                                     << "Halt ";
    QTest::newRow("ends in a comma, below the dot") << "eins,"
                                                    << "eins,";
    QTest::newRow("ends in a slash, above the dot") << "a/"
                                                    << "a/.";
    QTest::newRow("ends in a digit") << "Fehler 7"
                                     << "Fehler 7.";
    QTest::newRow("empty") << ""
                           << "";
  }
  void errorBoxText() {
    QFETCH(QString, message);
    QFETCH(QString, text);
    QCOMPARE(kestrova::ErrorBoxText(message), text);
  }
};

QTEST_APPLESS_MAIN(AppTitleTest)
#include "app_title_test.moc"
