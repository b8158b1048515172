#pragma once
// The one layout of the game's data files (scenes, settings, parts), so that
// a designer's diff shows what changed and not how an editor wrapped it:
//   - two spaces per level, members in the order the file gives them;
//   - a container of plain values (and, for an object, plain arrays) stays on
//     one line while it fits 120 columns: { "type": "Image", "sprite": "UI/Coin" },
//     [1080, 1920];
//   - a longer array of plain values wraps like a paragraph, a longer object
//     or any container holding objects or nested arrays takes a line a member.
// The same document always gives the same text, and formatting it again
// changes nothing.
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace datafmt {

inline constexpr std::size_t kWidestLine = 120;
inline constexpr std::size_t kLargestFile = 8u << 20;
inline constexpr int kDeepestNesting = 64;

struct LayoutError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The text of `json` in the layout, ending in a newline. Throws LayoutError
// (naming `label`) on text that is not JSON or writes a key twice in one object.
std::string formatDataText(std::string_view json, const std::string& label);

// True when both texts hold the same document, members in the same order.
bool sameDocument(std::string_view a, std::string_view b);

}  // namespace datafmt
