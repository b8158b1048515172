#pragma once
// Screenshots compared with committed reference pictures: both are shrunk to
// a small picture by averaging blocks of pixels, so a reference stays small
// and the comparison looks at what a player would notice (a wrong number on
// a card, a star in another slot) rather than at single pixels.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace testing_support {

struct SmallPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> rgba;  // row by row, red in the lowest byte
};

// The PNG shrunk by `factor` in both directions; nothing when it cannot be read.
std::optional<SmallPicture> shrinkScreenshot(const std::filesystem::path& png, int factor);
std::optional<SmallPicture> readPicture(const std::filesystem::path& png);
bool writePicture(const SmallPicture& picture, const std::filesystem::path& png);

// Pixels whose red, green or blue differ by more than `threshold`; every
// pixel when the sizes differ.
long differingPixels(const SmallPicture& a, const SmallPicture& b, int threshold);

}  // namespace testing_support
