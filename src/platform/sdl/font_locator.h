#pragma once
// Finds the label font: DejaVu Sans from Debian's fonts-dejavu-core.
#include <filesystem>

namespace engine::sdl {

// Where the web page's data holds DejaVuSans.ttf and DejaVuSans-Bold.ttf.
inline constexpr const char* kWebFontFolder = "/fonts";

// The font file for labels (bold or regular), looked up once per process
// through fontconfig, then the standard Debian path; another sans font
// fontconfig offers if DejaVu is absent; empty if there is none at all.
// Each fallback writes one log line.
const std::filesystem::path& labelFontFile(bool bold);

}  // namespace engine::sdl
