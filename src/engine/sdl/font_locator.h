#pragma once
// Finds the label font: DejaVu Sans from Debian's fonts-dejavu-core.
#include <filesystem>
#include <functional>
#include <vector>

namespace engine::sdl {

// Where the web page's data holds DejaVuSans.ttf and DejaVuSans-Bold.ttf.
inline constexpr const char* kWebFontFolder = "/fonts";

// The font file for labels (bold or regular), looked up once per process:
// the folders the font's packages install to first, then a fontconfig
// search, which may offer another sans font if DejaVu is absent; empty if
// there is none at all. Each fallback writes one log line.
const std::filesystem::path& labelFontFile(bool bold);

// What a font search found for a style: the file, and whether it is DejaVu.
struct FontMatch {
    std::filesystem::path file;
    bool isDejaVu = false;
};
using FontSearch = std::function<FontMatch(bool bold)>;

// The lookup behind labelFontFile: a file in one of the folders wins and
// the search is not asked.
std::filesystem::path findLabelFont(bool bold, const std::vector<std::filesystem::path>& folders,
                                    const FontSearch& search);

}  // namespace engine::sdl
