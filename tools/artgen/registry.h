// Turns a resource of the table into its picture or sound.
#pragma once

#include <cstdint>
#include <vector>

#include "canvas.h"
#include "resource_table.h"

namespace artpack {

// Throws std::runtime_error for a path no drawer knows.
Canvas renderPicture(const Resource& r);
// The icon of a wardrobe item drawn from the item's own picture, for a caller
// that has just drawn the item and need not draw it again.
Canvas renderIcon(const Resource& icon, const Canvas& itemPicture);
std::vector<std::int16_t> renderSound(const Resource& r);

}  // namespace artpack
