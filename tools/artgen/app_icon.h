// The application icon for desktop installs (share/icons/hicolor).
#pragma once

#include "canvas.h"

namespace artpack {

Canvas drawAppIcon(int size);

}  // namespace artpack
