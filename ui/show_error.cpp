// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/show_error.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

namespace kestrova {

void ShowError(const std::string& boxText, QWidget* focusAfter) {
  if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();

  const QPointer<QWidget> focus = focusAfter;
  QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(), QString::fromStdString(boxText),
                  QMessageBox::Ok, focusAfter->window());
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
  if (!focus) return;
  focus->window()->activateWindow();
  focus->setFocus();
}

}  // namespace kestrova
