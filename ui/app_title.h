#pragma once

#include <QString>

namespace kestrova {

// The application's title from its executable's path: the file name without
// its directory, cut at its first ".", every character after the first in
// lower case and the first as it stands.
//
// Examples:
//   "CALCULATOR.EXE"    -> "Calculator"
//   "my.tool.exe"       -> "my"
//   "/usr/bin/kestrova" -> "kestrova"
QString AppTitle(const QString& executablePath);

}  // namespace kestrova
