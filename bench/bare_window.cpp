// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor for start-up time and memory: a bare Qt 6 window with one line
// edit, built with the same compiler and flags as kestrova.

#include <QApplication>
#include <QLineEdit>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.resize(403, 247);
  auto* edit = new QLineEdit(QStringLiteral("39"), &window);
  edit->move(24, 64);
  window.show();
  return QApplication::exec();
}
