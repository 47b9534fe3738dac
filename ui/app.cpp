// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/app.h"

#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QSocketNotifier>
#include <QTranslator>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "calc/floating_point.h"
#include "form/rows/version.h"
#include "form/session/error_box.h"
#include "form/wording/catalogue.h"
#include "ui/main_window.h"

namespace kestrova {

const char kNoDisplay[] = N_("Kestrova braucht eine grafische Oberfläche (es wurde keine Anzeige gefunden).");

namespace {

[[noreturn]] void SayNoDisplay() {
  const std::string_view said = Say(kNoDisplay);
  std::fwrite(said.data(), 1, said.size(), stderr);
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

int signalPipe[2] = {-1, -1};

// Only async-signal-safe work here: one byte into the pipe; the event loop
// does the rest.
void OnSignal(int) {
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(signalPipe[0], &byte, 1);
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

void SpeakTheUsersLanguage() {
  std::vector<std::string> languages;
  for (const QString& language : QLocale::system().uiLanguages()) languages.push_back(language.toStdString());
  Speak(LanguageFor(languages));
}

void UseQtTextsInTheLanguageSpoken() {
  if (Spoken() == Language::English) return;  // the language Qt's texts are written in
  const std::string_view tag = TagOf(Spoken());
  auto* translator = new QTranslator(qApp);
  if (translator->load(
          QStringLiteral("qtbase_") + QLatin1String(tag.data(), static_cast<qsizetype>(tag.size())),
          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(translator);
  }
}

void CloseWindowsOnTerminationSignals() {
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0) return;
  auto* notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, qApp);
  QObject::connect(notifier, &QSocketNotifier::activated, qApp, [] {
    char byte = 0;
    [[maybe_unused]] const ssize_t got = ::read(signalPipe[1], &byte, 1);
    QApplication::closeAllWindows();
  });
  struct sigaction action = {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(signal, &action, nullptr);
}

int RunKestrova() {
  PrepareFloatingPoint();
  // The application object sees the program's own name and nothing else.
  static char name[] = "kestrova";
  static char* argv[] = {name, nullptr};
  static int argc = 1;
  SpeakTheUsersLanguage();
  if (NoDisplayNamed()) SayNoDisplay();
  qtMessageHandler = qInstallMessageHandler(NoDisplayInsteadOfQtsAdvice);
  QApplication app(argc, argv);
  qInstallMessageHandler(qtMessageHandler);
  ApplyApplicationIdentity();
  UseQtTextsInTheLanguageSpoken();
  CloseWindowsOnTerminationSignals();

  TKestrova window;
  window.show();
  QApplication::exec();
  return 0;
}

}  // namespace kestrova
