// A label texture is never made larger than the largest label: a long text at
// a large size is cut where it stops fitting, with one log line, whether it
// runs on one line, wraps, or is made of many short lines.
#include <gtest/gtest.h>

#include <string>

#include "engine/sdl/text_textures.h"
#include "support/log_capture.h"

using engine::sdl::TextTextures;

namespace {

// Makes label textures on a software renderer and checks their size and the log. Oversized texts
// run through one parameterised test that expects a cut label and a single log line; an ordinary
// label must come out whole and silent. The limit holds for each side separately.
constexpr int kLargest = 4096;

struct LabelTextures : ::testing::Test {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    testing_support::LogCapture log;

    ~LabelTextures() override {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
};

struct HugeLabel {
    const char* name;
    std::string text;
    int wrapWidth;
};

// GoogleTest finds this by argument type and prints the short name in place of the struct's
// contents.
void PrintTo(const HugeLabel& label, std::ostream* out) { *out << label.name; }

std::string words(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += "dazzling ";
    return text;
}

// Each row passes the limit by another route: width alone, height after wrapping, height from line
// breaks, and a wrap width that is itself over 4096. Names become test names, so they must be
// unique and free of spaces.
const HugeLabel kHugeLabels[] = {
    {"OneLongLine", std::string(4096, 'W'), 0},
    {"WrappedParagraph", words(450), 3840},
    {"ManyShortLines",
     [] {
         std::string lines;
         for (int i = 0; i < 400; ++i) lines += "line\n";
         return lines;
     }(),
     0},
    {"WrapWiderThanTheLargest", words(450), 100000},
};

class HugeLabels : public LabelTextures, public ::testing::WithParamInterface<HugeLabel> {};

TEST_P(HugeLabels, AreCutToTheLargestLabelWithOneLine) {
    TextTextures textures(renderer);
    const auto* label = textures.get(GetParam().text, 512, true, GetParam().wrapWidth, TextTextures::Align::Center);
    ASSERT_NE(label, nullptr) << "what fits is still shown";
    EXPECT_LE(label->w, kLargest);
    EXPECT_LE(label->h, kLargest);
    // The floor is 2097152 square pixels, the area of a strip 4096 wide and 512 tall.
    EXPECT_GT(label->w * label->h, kLargest * kLargest / 8) << "cut where it stops fitting, not to a sliver";
    const auto lines = log.take();
    // Stops the test here on a wrong count, because the next check reads the first entry.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("px is larger than 4096 x 4096 px; showing its first"), std::string::npos) << lines[0];
}

INSTANTIATE_TEST_SUITE_P(Kinds, HugeLabels, ::testing::ValuesIn(kHugeLabels),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LabelTextures, AnOrdinaryLabelIsWholeAndSaysNothing) {
    TextTextures textures(renderer);
    const std::string text = "Choose your style\nand win the crown";
    const auto* whole = textures.get(text, 48, false, 600, TextTextures::Align::Left);
    // One line measured alone is the yardstick: 3/2 of its height lies between one line and two.
    // The first label is read after this call, so it must survive a second get.
    const auto* firstLine = textures.get("Choose your style", 48, false, 600, TextTextures::Align::Left);
    ASSERT_TRUE(whole && firstLine);
    EXPECT_GT(whole->h, firstLine->h * 3 / 2) << "both lines are there";
    EXPECT_TRUE(log.take().empty());
}

}  // namespace
