// The estimate the layout wraps by never falls short of the label font: every
// character, and every line the game lays out (item names, judges' lines),
// measured with the font itself at the sizes labels are drawn at, in bold and
// regular. A short estimate would let the renderer break a line again and the
// label grow past the box it was fitted to.
#include <SDL_ttf.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/sdl/font_locator.h"
#include "engine/text_wrap.h"
#include "support/temp_dir.h"
#include "support/test_engine.h"

namespace {

// Every text of the shipped data a label shows at run time.
std::vector<std::string> shippedTexts() {
    using nlohmann::json;
    std::vector<std::string> texts;
    const auto config = testing_support::sourceAssets() / "config";
    const json wardrobe = json::parse(testing_support::readFile(config / "wardrobe.json"));
    for (const char* list : {"themes", "categories"})
        for (const json& owner : wardrobe.at(list))
            for (const json& name : owner.at("names")) texts.push_back(name.get<std::string>());
    const json judges = json::parse(testing_support::readFile(config / "judges.json"));
    for (const json& stage : judges.at("stages"))
        for (const char* outcome : {"won", "lost"})
            for (const char* table : {"worn", "bare"})
                for (const json& line : stage.at(outcome).at(table)) texts.push_back(line.get<std::string>());
    return texts;
}

struct Font {
    TTF_Font* font = nullptr;
    Font(bool bold, int size) {
        const auto& file = engine::sdl::labelFontFile(bold);
        if (!file.empty()) font = TTF_OpenFont(file.c_str(), size);
    }
    ~Font() {
        if (font) TTF_CloseFont(font);
    }
    int width(const std::string& text) const {
        int w = 0, h = 0;
        TTF_SizeUTF8(font, text.c_str(), &w, &h);
        return w;
    }
};

TEST(TextWrapFont, TheEstimateIsNeverNarrowerThanTheFont) {
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    const std::vector<std::string> texts = shippedTexts();
    ASSERT_GT(texts.size(), 400u);
    std::string ascii;
    for (char c = ' '; c <= '~'; ++c) ascii += c;
    for (const bool bold : {true, false})
        for (const int size : {18, 30, 46, 64}) {
            const Font font(bold, size);
            ASSERT_TRUE(font.font) << "no label font";
            for (char c : ascii) {
                const std::string one(1, c);
                EXPECT_GE(engine::estimatedWidthEm(one) * size, font.width(one)) << "'" << c << "' at " << size;
            }
            for (const std::string& text : texts)
                for (const float box : {260.0f, 860.0f})
                    for (const std::string& line : engine::wrapWords(text, box, float(size)))
                        EXPECT_LE(font.width(line), box) << '"' << line << "\" at " << size << (bold ? " bold" : "");
        }
    TTF_Quit();
}

}  // namespace
