#include "ui/app.h"

#include <QApplication>
#include <cfenv>

#include "ui/app_title.h"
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

void ApplyAppTitle() {
  QCoreApplication::setApplicationName(AppTitle(QCoreApplication::applicationFilePath()));
}

int RunKestrova() {
  PrepareFloatingPoint();
  // The application object sees the program's own name and nothing else.
  static char name[] = "kestrova";
  static char* argv[] = {name, nullptr};
  static int argc = 1;
  QApplication app(argc, argv);
  ApplyAppTitle();

  TKestrova window;
  window.show();
  QApplication::exec();
  return 0;
}

}  // namespace kestrova
