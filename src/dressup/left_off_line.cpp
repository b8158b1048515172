/*
 * Words a notice about items left off: one function settles what to call a single item, the other
 * joins those names into a line of limited length.
 */
#include "dressup/left_off_line.h"

#include "engine/log.h"
#include "state/wardrobe_catalogue.h"

namespace {
constexpr std::size_t kNamedInTheLine = 3;
constexpr std::size_t kRecordedTextCut = 40;
}  // namespace

namespace dressup {

std::string leftOffName(const Wardrobe& wardrobe, int number, std::string_view recorded) {
    if (const std::string_view name = wardrobe.itemName(number); !name.empty()) return std::string(name);
    return wardrobe.prefix + " " +
           (number >= 1 ? std::to_string(number) : engine::printable(recorded, kRecordedTextCut));
}

std::string listedForALine(const std::vector<std::string>& names) {
    std::string line;
    for (std::size_t i = 0; i < names.size() && i < kNamedInTheLine; ++i) line += (i ? ", " : "") + names[i];
    // Five names give the first three and " and 2 more"; an empty list gives an empty line.
    if (names.size() > kNamedInTheLine) line += " and " + std::to_string(names.size() - kNamedInTheLine) + " more";
    return line;
}

}  // namespace dressup
