#include "ui/app_title.h"

namespace kestrova {

QString AppTitle(const QString& executablePath) {
  const QString fileName = executablePath.section(QLatin1Char('/'), -1);
  const QString stem = fileName.section(QLatin1Char('.'), 0, 0);
  if (stem.isEmpty()) return stem;
  return stem.left(1) + stem.mid(1).toLower();
}

}  // namespace kestrova
