// Review pages: every sprite as a thumbnail with its resource path under it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "canvas.h"
#include "resource_table.h"

namespace artpack {

inline constexpr int kThumbSize = 180;

// A thumbnail of a rendered sprite: its visible part fitted into a square.
Canvas makeThumbnail(const Canvas& picture, Form form);

// Writes page_01.png ... into `dir`, one category per page (a numbered family
// with its icons, or the folder of single sprites; a large category runs on
// to the next page). Returns the number of pages, or -1 when a page could not
// be written. Pages are drawn on `threads` threads.
int writeContactSheet(const std::vector<Resource>& resources, const std::vector<std::optional<Canvas>>& thumbs,
                      const std::string& dir, unsigned threads);

}  // namespace artpack
