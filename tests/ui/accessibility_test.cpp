// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTest>
#include <memory>

#include "ui/app.h"
#include "ui/main_window.h"

// What a screen reader and the tooltips tell about the window.
class AccessibilityTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<kestrova::TKestrova> window_;
  static inline QList<QPair<QObject*, QAccessible::Event>> events_;

  QWidget* Child(const QString& name) const { return window_->findChild<QWidget*>(name); }
  QAccessibleInterface* Accessible(const QString& name) const {
    return QAccessible::queryAccessibleInterface(Child(name));
  }
  void TypeOver(const QString& field, const QString& text) {
    auto* edit = window_->findChild<QLineEdit*>(field);
    edit->selectAll();
    QTest::keyClicks(edit, text);
  }

 private Q_SLOTS:
  void initTestCase() {
    kestrova::ApplyApplicationIdentity();
    // As when a screen reader listens; the offscreen platform has none.
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
      events_.append({event->object(), event->type()});
    });
  }
  void init() {
    window_ = std::make_unique<kestrova::TKestrova>();
    window_->show();
    events_.clear();
  }
  void cleanup() { window_.reset(); }

  void fieldsNameTheirQuantityAndUnit_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("value");
    QTest::newRow("TVm") << "Fluggeschwindigkeit"
                         << "in m/s"
                         << "39";
    QTest::newRow("TTF") << "Profiltiefe"
                         << "in mm"
                         << "170";
    QTest::newRow("TTK") << "Rudertiefe"
                         << "in mm"
                         << "40";
    QTest::newRow("TBK") << "Ruderspannweite"
                         << "in mm"
                         << "450";
    QTest::newRow("Teta") << "Ruderausschlag"
                          << "in Grad"
                          << "12";
    QTest::newRow("TCa") << "Auftriebsbeiwert"
                         << "ohne Einheit"
                         << "0.5";
    QTest::newRow("TSH") << "Servohebel"
                         << "in mm"
                         << "7.5";
    QTest::newRow("TRH") << "Ruderhorn"
                         << "in mm"
                         << "16";
  }
  void fieldsNameTheirQuantityAndUnit() {
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(QString, value);
    const QString field = QString::fromLatin1(QTest::currentDataTag());
    QAccessibleInterface* iface = Accessible(field);
    QVERIFY(iface != nullptr);
    QCOMPARE(iface->role(), QAccessible::EditableText);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(iface->text(QAccessible::Description), description);
    QCOMPARE(iface->text(QAccessible::Value), value);
    // The tooltip says what to type and in which unit.
    const QString tip = Child(field)->toolTip();
    QVERIFY2(tip.contains(description.mid(description.indexOf(QLatin1Char(' ')) + 1)), qPrintable(tip));
  }

  void resultsExposeTheirTextsWithTheirCaptions_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("text");
    QTest::newRow("Lab_MR") << "Rudermoment ="
                            << " 11.5 Ncm";
    QTest::newRow("Lab_SR") << "Servomoment ="
                            << "  5.4 Ncm";
  }
  void resultsExposeTheirTextsWithTheirCaptions() {
    QFETCH(QString, caption);
    QFETCH(QString, text);
    QAccessibleInterface* iface = Accessible(QString::fromLatin1(QTest::currentDataTag()));
    QCOMPARE(iface->role(), QAccessible::StaticText);
    QCOMPARE(iface->text(QAccessible::Name), text);
    const auto labels = iface->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.front().first->text(QAccessible::Name), caption);

    TypeOver(QStringLiteral("TTK"), QStringLiteral("85"));
    QVERIFY(iface->text(QAccessible::Name) != text);  // follows the result
    QVERIFY(
        events_.contains({Child(QString::fromLatin1(QTest::currentDataTag())), QAccessible::NameChanged}));
  }

  void speedAndCaFieldsAreLabelledByTheirCaptions() {
    const auto speed = Accessible(QStringLiteral("TVm"))->relations(QAccessible::Label);
    QCOMPARE(speed.size(), 1);
    QCOMPARE(speed.front().first->text(QAccessible::Name), QStringLiteral("Speed [m/s] :"));
    const auto ca = Accessible(QStringLiteral("TCa"))->relations(QAccessible::Label);
    QCOMPARE(ca.size(), 1);
    QCOMPARE(ca.front().first->text(QAccessible::Name), QStringLiteral("Ca :"));
  }

  void resultTooltipsGiveServoDataSheetUnits() {
    // Worked by hand: 11.5418 Ncm / 9.80665 = 1.18 kg·cm, / 0.706155 = 16.34 oz·in.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));  // "." all the same
    auto hinge = Child(QStringLiteral("Lab_MR"));
    auto servo = Child(QStringLiteral("Lab_SR"));
    QCOMPARE(hinge->toolTip(), QStringLiteral("Für Servo-Datenblätter:\n1.18 kg·cm, 16.34 oz·in"));
    QCOMPARE(servo->toolTip(), QStringLiteral("Für Servo-Datenblätter:\n0.55 kg·cm, 7.66 oz·in"));

    TypeOver(QStringLiteral("TTK"), QStringLiteral("85"));  // 43.7584 and 20.5118 Ncm
    QCOMPARE(hinge->toolTip(), QStringLiteral("Für Servo-Datenblätter:\n4.46 kg·cm, 61.97 oz·in"));
    QCOMPARE(servo->toolTip(), QStringLiteral("Für Servo-Datenblätter:\n2.09 kg·cm, 29.05 oz·in"));

    // Short for any value: three significant digits from a million up.
    TypeOver(QStringLiteral("TTK"), QStringLiteral("40"));
    TypeOver(QStringLiteral("TVm"), QStringLiteral("1e150"));  // 7.59e297 Ncm
    QCOMPARE(hinge->toolTip(), QStringLiteral("Für Servo-Datenblätter:\n7.74e+296 kg·cm, 1.07e+298 oz·in"));
    for (const QString& line : servo->toolTip().split(QLatin1Char('\n'))) QVERIFY(line.size() <= 40);
    TypeOver(QStringLiteral("TVm"), QStringLiteral("39"));

    TypeOver(QStringLiteral("TTK"), QStringLiteral("200"));
    QCOMPARE(qobject_cast<QLabel*>(hinge)->text(), QStringLiteral("Eingabefehler"));
    QCOMPARE(hinge->toolTip(), QStringLiteral("Die Rudertiefe ist größer als die Profiltiefe."));
    QCOMPARE(servo->toolTip(), hinge->toolTip());
    QCOMPARE(hinge->pos(), QPoint(232, 216));
    QLocale::setDefault(QLocale::c());
  }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
