// Turns a resource of the table into its picture or sound.
#pragma once

#include <cstdint>
#include <vector>

#include "canvas.h"
#include "resource_table.h"

namespace artpack {

// Throws std::runtime_error for a path no drawer knows.
Canvas renderPicture(const Resource& r);
std::vector<std::int16_t> renderSound(const Resource& r);

}  // namespace artpack
