#include "ui/show_error.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

namespace kestrova {

QString ErrorBoxText(const QString& message) {
  if (message.isEmpty() || message.back().unicode() <= u'.') return message;
  return message + QLatin1Char('.');
}

void ShowError(const std::exception& fault) {
  if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();

  const QPointer<QWidget> active = QApplication::activeWindow();
  QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(),
                  ErrorBoxText(QString::fromUtf8(fault.what())), QMessageBox::Ok, active);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
  if (active) active->activateWindow();
}

}  // namespace kestrova
