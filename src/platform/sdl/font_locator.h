#pragma once
// Finds the label font: DejaVu Sans from Debian's fonts-dejavu-core.
#include <filesystem>

namespace engine::sdl {

// The font file for labels (bold or regular), looked up once per process
// through fontconfig, then the standard Debian path; another sans font
// fontconfig offers if DejaVu is absent; empty if there is none at all.
// Each fallback writes one log line.
const std::filesystem::path& labelFontFile(bool bold);

}  // namespace engine::sdl
