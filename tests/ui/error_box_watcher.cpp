// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "error_box_watcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

ErrorBoxWatcher::ErrorBoxWatcher() {
  connect(&timer_, &QTimer::timeout, this, &ErrorBoxWatcher::Poll);
  timer_.start(1);
}

QStringList ErrorBoxWatcher::texts() const {
  QStringList out;
  for (const Box& box : boxes_) out << box.text;
  return out;
}

void ErrorBoxWatcher::Poll() {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  if (box == nullptr || !box->isVisible()) return;
  QAbstractButton* ok = box->button(QMessageBox::Ok);
  boxes_.append({box->text(), box->windowTitle(), box->icon(), static_cast<int>(box->buttons().size()),
                 ok != nullptr, ok != nullptr ? ok->text() : QString(),
                 box->windowModality() == Qt::ApplicationModal});
  if (ok != nullptr) {
    QTest::keyClick(box, Qt::Key_Return);  // the default button: OK
  } else {
    box->reject();
  }
}
