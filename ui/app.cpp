// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/app.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>
#include <cfenv>

#include "form/app_title.h"
#include "form/version.h"
#include "ui/close_on_signal.h"
#include "ui/main_window.h"

#if defined(__x86_64__) || defined(__i386__)
#include <fpu_control.h>
#endif

namespace kestrova {

void PrepareFloatingPoint() {
  std::fesetround(FE_TONEAREST);
#if defined(__x86_64__) || defined(__i386__)
  fpu_control_t word = 0;
  _FPU_GETCW(word);
  word |= _FPU_EXTENDED;  // precision control: 64-bit mantissa
  _FPU_SETCW(word);
#endif
}

void ApplyApplicationIdentity() {
  QCoreApplication::setApplicationName(
      QString::fromStdString(AppTitle(QCoreApplication::applicationFilePath().toStdString())));
  QGuiApplication::setDesktopFileName(QString::fromLatin1(kAppId));
  // Our own icon at the sizes title bars and task bars use; every size is
  // handed to the window system at start, so larger ones would slow it. The
  // launcher and the desktop's larger views use the installed SVG.
  QIcon icon;
  for (int size : {16, 32, 48, 64})
    icon.addFile(QStringLiteral(":/kestrova/icons/kestrova-%1.png").arg(size));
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
