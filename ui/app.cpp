// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/app.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

#include "form/app_title.h"
#include "form/floating_point.h"
#include "form/version.h"
#include "ui/close_on_signal.h"
#include "ui/main_window.h"

namespace kestrova {

void ApplyApplicationIdentity() {
  QCoreApplication::setApplicationName(
      QString::fromStdString(AppTitle(QCoreApplication::applicationFilePath().toStdString())));
  QGuiApplication::setDesktopFileName(QString::fromLatin1(kAppId));
  // Our own icon at every size the build rendered for title and task bars.
  QIcon icon;
  const QDir icons(QStringLiteral(":/kestrova/icons"));
  for (const QString& file : icons.entryList(QDir::Files)) icon.addFile(icons.filePath(file));
  QApplication::setWindowIcon(icon);
}

void UseGermanQtTexts() {
  auto* translator = new QTranslator(qApp);
  if (translator->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(translator);
  }
}

int RunKestrova() {
  PrepareFloatingPoint();
  // The application object sees the program's own name and nothing else.
  static char name[] = "kestrova";
  static char* argv[] = {name, nullptr};
  static int argc = 1;
  QApplication app(argc, argv);
  ApplyApplicationIdentity();
  UseGermanQtTexts();
  CloseWindowsOnTerminationSignals();

  TKestrova window;
  window.show();
  QApplication::exec();
  return 0;
}

}  // namespace kestrova
