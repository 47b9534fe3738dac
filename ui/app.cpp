// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/app.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

#include "form/session/error_box.h"
#include "calc/floating_point.h"
#include "form/rows/version.h"
#include "ui/close_on_signal.h"
#include "ui/main_window.h"

namespace kestrova {

const char kNoDisplay[] = "Kestrova braucht eine grafische Oberfläche (es wurde keine Anzeige gefunden).";

namespace {

[[noreturn]] void SayNoDisplay() {
  std::fputs(kNoDisplay, stderr);
  std::fputc('\n', stderr);
  std::_Exit(1);
}

// Unless told to use a platform of its own (offscreen, vnc, …), Qt shows its
// windows on an X server or a Wayland compositor, which these name.
bool NoDisplayNamed() {
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  const bool needsOne = platform.isEmpty() || platform.startsWith("xcb") || platform.startsWith("wayland");
  return needsOne && qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// While the application object is made, the one fatal message Qt can give is
// that no platform could show a window (a display named but not there, say);
// it would end with Qt's English advice to reinstall and an abort.
QtMessageHandler qtMessageHandler = nullptr;
void NoDisplayInsteadOfQtsAdvice(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) SayNoDisplay();
  qtMessageHandler(type, context, text);
}

}  // namespace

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
  if (NoDisplayNamed()) SayNoDisplay();
  qtMessageHandler = qInstallMessageHandler(NoDisplayInsteadOfQtsAdvice);
  QApplication app(argc, argv);
  qInstallMessageHandler(qtMessageHandler);
  ApplyApplicationIdentity();
  UseGermanQtTexts();
  CloseWindowsOnTerminationSignals();

  TKestrova window;
  window.show();
  QApplication::exec();
  return 0;
}

}  // namespace kestrova
