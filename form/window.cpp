#include "form/window.h"

#include "form/version.h"

namespace kestrova {

std::string WindowCaption() { return std::string("Kestrova V") + kVersion; }

}  // namespace kestrova
