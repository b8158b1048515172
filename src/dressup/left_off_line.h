#pragma once
// How a notice names the kept items the studio could not put on (a look
// worn again, a typed look code): by the catalogue's item names, the same
// the hover names and the judges use, a few of them and a count of the rest.
#include <string>
#include <string_view>
#include <vector>

struct Wardrobe;

namespace dressup {
// What a player calls item n of the wardrobe; an item gone from the strip
// has no name, so it is the wardrobe's word and the number ("Hair 99"), or
// the recorded text (cut) where not even a number can be read.
std::string leftOffName(const Wardrobe& wardrobe, int number, std::string_view recorded);
// "A, B, C and 2 more": a longer list is cut so the line fits the screen.
std::string listedForALine(const std::vector<std::string>& names);
}  // namespace dressup
