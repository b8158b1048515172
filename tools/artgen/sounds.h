// Synthesised sound effects and music loops: 16-bit mono at 44.1 kHz.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace artpack {

inline constexpr int kSampleRate = 44100;

std::vector<std::int16_t> synthEffect(std::string_view name);
std::vector<std::int16_t> synthMusic(std::string_view name);

bool writeWav(const std::string& file, const std::vector<std::int16_t>& samples);

}  // namespace artpack
