// Sprites by resource path: a picture drawn finer than the world needs
// ("Lip_1@3x.png") takes the same place in the world as a plain one.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/resources.h"
#include "support/temp_dir.h"

using testing_support::TempDir;
using testing_support::writeFile;

namespace {

// The first 24 bytes of a PNG: what the size is read from.
std::string pngHead(uint32_t width, uint32_t height) {
    std::string s("\x89PNG\r\n\x1a\n", 8);
    s += std::string("\0\0\0\x0d", 4) + "IHDR";
    for (uint32_t v : {width, height})
        for (int shift : {24, 16, 8, 0}) s += char((v >> shift) & 0xff);
    return s;
}

}  // namespace

TEST(Resources, AFinerPictureTakesThePlaceOfItsPlainSize) {
    TempDir dir;
    std::filesystem::create_directories(dir.path() / "Face");
    writeFile(dir.path() / "Face" / "Plain.png", pngHead(96, 56));
    writeFile(dir.path() / "Face" / "Fine@3x.png", pngHead(288, 168));
    writeFile(dir.path() / "Face" / "Half@2x.png", pngHead(192, 112));
    engine::Resources res(dir.path());
    struct Case {
        const char* path;
        int width;
    };
    for (const Case& c : {Case{"Face/Plain", 96}, Case{"Face/Fine", 288}, Case{"Face/Half", 192}}) {
        const engine::Sprite* s = res.sprite(c.path);
        ASSERT_NE(s, nullptr) << c.path;
        EXPECT_EQ(s->width, c.width) << c.path;
        EXPECT_FLOAT_EQ(s->worldWidth(), 0.96f) << c.path;
        EXPECT_FLOAT_EQ(s->worldHeight(), 0.56f) << c.path;
        EXPECT_TRUE(res.spriteExists(c.path)) << c.path;
    }
    EXPECT_EQ(res.sprite("Face/Missing"), nullptr);
    EXPECT_FALSE(res.spriteExists("Face/Missing"));
}
