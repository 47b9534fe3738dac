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
#include <QRegularExpression>
#include <QTest>
#include <cstddef>
#include <memory>

#include "form/rows/rows.h"
#include "form/session/window_session.h"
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

  // Each field as form/ describes it to a screen reader.
  void fieldsNameTheirQuantityAndUnit_data() {
    QTest::addColumn<int>("row");
    const auto fields = kestrova::FieldTable();
    for (std::size_t i = 0; i < fields.size(); ++i) QTest::newRow(fields[i].name) << static_cast<int>(i);
  }
  void fieldsNameTheirQuantityAndUnit() {
    QFETCH(int, row);
    const kestrova::FieldRow& field = kestrova::FieldTable()[static_cast<std::size_t>(row)];
    const QString name = QString::fromLatin1(field.name);
    const QString unit = QString::fromUtf8(field.description);
    QAccessibleInterface* iface = Accessible(name);
    QVERIFY(iface != nullptr);
    QCOMPARE(iface->role(), QAccessible::EditableText);
    QCOMPARE(iface->text(QAccessible::Name), QString::fromUtf8(field.accessibleName));
    QCOMPARE(iface->text(QAccessible::Value), QString::fromUtf8(field.row->text));
    // The tip, its tooltip and description both, says what to type and in
    // which unit.
    const QString tip = Child(name)->toolTip();
    QCOMPARE(tip, QString::fromStdString(kestrova::WindowSession().Look(*field.row).tip));
    QCOMPARE(iface->text(QAccessible::Description), tip);
    QVERIFY2(tip.contains(unit.mid(unit.indexOf(QLatin1Char(' ')) + 1)), qPrintable(tip));
  }

  void resultsExposeTheirTextsWithTheirCaptions_data() {
    QTest::addColumn<int>("role");
    for (const auto role : {kestrova::RowRole::HingeResult, kestrova::RowRole::ServoResult})
      QTest::newRow(kestrova::RowOf(role).name) << static_cast<int>(role);
  }
  void resultsExposeTheirTextsWithTheirCaptions() {
    QFETCH(int, role);
    const kestrova::Row& result = kestrova::RowOf(static_cast<kestrova::RowRole>(role));
    const QString caption = QString::fromUtf8(kestrova::CaptionOf(result)->text);
    const QString text = QString::fromUtf8(result.text);
    QWidget* label = Child(QString::fromLatin1(result.name));
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(label);
    QCOMPARE(iface->role(), QAccessible::StaticText);
    QCOMPARE(iface->text(QAccessible::Name), text);
    const auto labels = iface->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.front().first->text(QAccessible::Name), caption);

    TypeOver(QStringLiteral("TTK"), QStringLiteral("85"));
    QVERIFY(iface->text(QAccessible::Name) != text);  // follows the result
    QVERIFY(events_.contains({label, QAccessible::NameChanged}));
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
    auto hinge = Child(QString::fromLatin1(kestrova::RowOf(kestrova::RowRole::HingeResult).name));
    auto servo = Child(QString::fromLatin1(kestrova::RowOf(kestrova::RowRole::ServoResult).name));
    QCOMPARE(hinge->toolTip(), QStringLiteral("Für Servo-Datenblätter:\n1.18 kg·cm, 16.34 oz·in\n"
                                              "Prüfgewicht: 294 g an der Endleiste des Ruders; das Servo "
                                              "muss es damit im Ausschlag halten"));
    QCOMPARE(servo->toolTip(), QStringLiteral("Für Servo-Datenblätter:\n0.55 kg·cm, 7.66 oz·in\n"
                                              "Servowahl mit Modellreserve ×1.7:\n9.2 Ncm (0.94 kg·cm)\n"
                                              "mit dem Stellmoment des Servos bei der Spannung vergleichen, "
                                              "mit der es fliegt\nServo dreht dafür 26°"));

    TypeOver(QStringLiteral("TTK"), QStringLiteral("85"));  // 43.7584 and 20.5118 Ncm
    QCOMPARE(hinge->toolTip(), QStringLiteral("Für Servo-Datenblätter:\n4.46 kg·cm, 61.97 oz·in\n"
                                              "Prüfgewicht: 525 g an der Endleiste des Ruders; das Servo "
                                              "muss es damit im Ausschlag halten"));
    QCOMPARE(servo->toolTip(), QStringLiteral("Für Servo-Datenblätter:\n2.09 kg·cm, 29.05 oz·in\n"
                                              "Servowahl mit Modellreserve ×1.7:\n34.9 Ncm (3.56 kg·cm)\n"
                                              "×1.7 geprüft für E 0.15–0.45; hier E 0.5\n"
                                              "mit dem Stellmoment des Servos bei der Spannung vergleichen, "
                                              "mit der es fliegt\nServo dreht dafür 26°"));

    // Short for any value, in the results' own notation: every line with a
    // figure.
    TypeOver(QStringLiteral("TTK"), QStringLiteral("40"));
    TypeOver(QStringLiteral("TVm"), QStringLiteral("1e150"));  // 7.59e297 Ncm
    QCOMPARE(hinge->toolTip(), QStringLiteral("Für Servo-Datenblätter:\n7.7E+0296 kg·cm, 1.1E+0298 oz·in\n"
                                              "Prüfgewicht: 1.9E+0299 g an der Endleiste des Ruders; das "
                                              "Servo muss es damit im Ausschlag halten"));
    for (const QString& line : servo->toolTip().split(QLatin1Char('\n'))) {
      if (line.contains(QRegularExpression(QStringLiteral("[0-9]"))))
        QVERIFY2(line.size() <= 40, qPrintable(line));
    }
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
