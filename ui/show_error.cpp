// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/show_error.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include "form/error_box.h"

namespace kestrova {

void ShowError(const std::string& boxText) {
  if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();

  const QPointer<QWidget> active = QApplication::activeWindow();
  QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(), QString::fromStdString(boxText),
                  QMessageBox::Ok, active);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
  if (active) active->activateWindow();
}

void ShowError(const std::exception& fault) { ShowError(ErrorBoxText(fault.what())); }

}  // namespace kestrova
