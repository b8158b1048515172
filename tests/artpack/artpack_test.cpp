// The generated pack in the build's art folder must hold every resource of the
// generator's table, in the right format and size, and the table must cover
// every family the game loads with at least the counts it draws from.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "../../tools/artgen/resource_table.h"
#include "engine/resources.h"
#include "support/test_engine.h"

namespace {

using artpack::Form;

// The closing slash is needed, since file names are appended to this string directly.
const std::string kArt = std::string(STYLEDUEL_DATA_DIR) + "/art/";

// The table the build's pack was drawn from: the generator's, over the shipped catalogue and economy.
const std::vector<artpack::Resource>& packResources() {
    // Built on the first call and then shared by the tests, so the catalogue and economy are read
    // once.
    static const std::vector<artpack::Resource> all =
        artpack::allResources(artpack::readGameData(testing_support::sourceAssets()));
    return all;
}

// Returns fewer than n bytes for a short file and none for one that cannot be opened. Callers must
// check the size before reading fields by offset.
std::vector<unsigned char> readHead(const std::string& file, std::size_t n) {
    std::ifstream in(file, std::ios::binary);
    std::vector<unsigned char> head(n);
    in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(n));
    head.resize(static_cast<std::size_t>(in.gcount()));
    return head;
}

// PNG stores its numbers with the high byte first. There is no bounds check, so the buffer must
// reach at + 3.
std::uint32_t be32(const std::vector<unsigned char>& b, std::size_t at) {
    return (std::uint32_t(b[at]) << 24) | (std::uint32_t(b[at + 1]) << 16) | (std::uint32_t(b[at + 2]) << 8) |
           b[at + 3];
}
// WAV fields have the low byte first, the reverse of PNG; the same duty to check the length lies
// with the caller.
std::uint32_t le32(const std::vector<unsigned char>& b, std::size_t at) {
    return b[at] | (std::uint32_t(b[at + 1]) << 8) | (std::uint32_t(b[at + 2]) << 16) |
           (std::uint32_t(b[at + 3]) << 24);
}
std::uint16_t le16(const std::vector<unsigned char>& b, std::size_t at) {
    return std::uint16_t(b[at] | (b[at + 1] << 8));
}

// Made for lookups by path. Repeated paths collapse here, so duplicates in the table do not show
// through this set.
std::set<std::string> tablePaths() {
    std::set<std::string> paths;
    for (const auto& r : packResources()) paths.insert(r.path);
    return paths;
}

TEST(ArtPack, EveryResourceOfTheTableIsInTheArtFolderWithItsFormat) {
    engine::Resources art(kArt);
    for (const auto& r : packResources()) {
        const std::string file = kArt + artpack::fileNameOf(r.path, r.form);
        if (r.form == Form::Sound || r.form == Form::Music) {
            // These 44 bytes are the plain WAV header, with the format chunk first and the data
            // chunk right after it. An extra chunk between them would shift the data size away
            // from offset 40.
            auto h = readHead(file, 44);
            // Stops the test here, because the offsets read below would run past a shorter buffer.
            ASSERT_EQ(h.size(), 44u) << file;
            EXPECT_EQ(std::string(h.begin(), h.begin() + 4), "RIFF") << file;
            EXPECT_EQ(le16(h, 20), 1) << file << " is not PCM";
            EXPECT_EQ(le16(h, 22), 1) << file << " is not mono";
            EXPECT_EQ(le32(h, 24), 44100u) << file;
            EXPECT_EQ(le16(h, 34), 16) << file;
            // Data bytes over two bytes a sample over the rate: 88200 bytes make one second. This
            // holds only for mono 16-bit sound at 44100, which the checks above expect.
            const double seconds = le32(h, 40) / 2.0 / 44100;
            EXPECT_GT(seconds, 0.05) << file;
            // Only music has a length range, 8 to 16 seconds; other sounds need just to be longer
            // than a twentieth of a second.
            if (r.form == Form::Music) {
                EXPECT_GE(seconds, 8.0) << file;
                EXPECT_LE(seconds, 16.0) << file;
            }
        } else {
            // Found the way the game finds it, finer files included, and the
            // size it takes in the world is the form's.
            const engine::Sprite* sprite = art.sprite(r.path);
            ASSERT_NE(sprite, nullptr) << r.path << " is missing";
            // Enough for the PNG signature and the start of its first chunk, whose width stands at
            // offset 16.
            auto h = readHead(sprite->file.string(), 24);
            ASSERT_EQ(h.size(), 24u) << sprite->file;
            EXPECT_EQ(h[1], 'P');
            EXPECT_EQ(h[2], 'N');
            artpack::Size want = artpack::fixedSize(r.form);
            // A width of zero marks a form without a fixed size, for which only a positive pixel
            // width is asked.
            if (want.width) {
                // One world unit is 100 of the form's pixels, so a width of 250 must measure 2.5.
                // The sprite's world size is compared, not the file's pixels, so a finer file
                // passes if it takes up the same room.
                EXPECT_FLOAT_EQ(sprite->worldWidth(), want.width / 100.0f) << sprite->file;
                EXPECT_FLOAT_EQ(sprite->worldHeight(), want.height / 100.0f) << sprite->file;
            } else {
                EXPECT_GT(be32(h, 16), 0u) << sprite->file;
            }
        }
    }
}

// The lists are compared whole, so order, repeats and blank lines count too. A change in the
// table's order needs a newly written manifest.
TEST(ArtPack, ManifestListsExactlyTheTable) {
    std::ifstream in(kArt + "manifest.txt");
    ASSERT_TRUE(in) << "no manifest.txt in " << kArt;
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    std::vector<std::string> want;
    for (const auto& r : packResources()) want.push_back(artpack::fileNameOf(r.path, r.form));
    EXPECT_EQ(lines, want);
}

// Looks only at the first page, and only far enough to see eight bytes with a PNG's letter in
// second place.
TEST(ArtPack, ContactSheetWasWritten) {
    auto h = readHead(kArt + "ContactSheet/page_01.png", 8);
    ASSERT_EQ(h.size(), 8u);
    EXPECT_EQ(h[1], 'P');
}

// Families the game loads by prefix + number, with the least count it needs.
struct FamilyNeed {
    // The number is appended as it is, without padding, so "Names_Char/Name" gives
    // "Names_Char/Name1".
    const char* prefix;
    int count;
    // When set, each numbered path must also exist under "Icons/".
    bool icons;
};

const FamilyNeed kNeeds[] = {
    {"WeddingTheme_Dresses/Wedding_Dress_", 28, true},
    {"BeachTheme_Dresses/Beach_Dress_", 20, true},
    {"EgyptTheme_Dresses/Egypt_Dress_", 21, true},
    {"PromNightTheme_Dresses/Prom_Dress_", 31, true},
    {"HalloweenTheme_Dresses/Halloween_Dress_", 21, true},
    {"OfficeTheme_Dresses/Office_Dress_", 29, true},
    {"CasualTheme_Dresses/Casual_Dress_", 30, true},
    {"HairFolder/Hair_", 29, true},
    {"EaringFolder/Earing_", 38, true},
    {"NecklaceFolder/Necklace_", 45, true},
    {"ShoesFolder/Shoes_", 39, true},
    {"BagsFolder/Bag_", 42, true},
    {"MaskFolder/Mask_", 5, true},
    {"BandsFolder/Band_", 8, true},
    {"LipsFolder/Lip_", 6, true},
    {"EyeShadowFolder/EyeShadow_", 11, true},
    {"BlushOnFolder/BlushOn_", 12, true},
    {"LensesFolder/Lense_", 17, true},
    {"MascaraFolder/Mascara_", 14, true},
    {"EyeBrowsFolder/EyeBrow_", 10, true},
    {"weddingBg/BGWedding_", 9, false},
    {"beachBg/BGBeach_", 6, false},
    {"egyptBg/BGEgypt_", 7, false},
    {"promNightBg/BGProm_", 10, false},
    {"halloweenBg/BGHalloween_", 11, false},
    {"officeBg/BGOffice_", 12, false},
    {"casualBg/BGCasual_", 21, false},
    {"RandomChar/Opponent_", 23, false},
    {"Names_Char/Name", 11, false},
    {"SkinFolder/Skin_", 4, false},
    {"SSSKins/Skin_", 4, false},
};

// Numbers run from 1 to the count without a gap, so a missing number in the middle fails even if
// higher ones exist. Entries beyond the count are allowed.
TEST(ArtPack, TableCoversEveryFamilyWithItsMinimumCount) {
    const auto paths = tablePaths();
    for (const FamilyNeed& f : kNeeds) {
        for (int n = 1; n <= f.count; ++n) {
            const std::string p = f.prefix + std::to_string(n);
            EXPECT_TRUE(paths.count(p)) << p;
            if (f.icons) {
                EXPECT_TRUE(paths.count("Icons/" + p)) << "icon of " << p;
            }
        }
    }
}

// These paths are looked up exactly as written, folder and letter case included; the family counts
// above do not cover them.
TEST(ArtPack, TableHoldsTheSpritesAndSoundsTheScenesNameDirectly) {
    const auto paths = tablePaths();
    const char* named[] = {"DressDefault",
                           "HairDefault",
                           "LipsDefault",
                           "EyeBrowDefault",
                           "MascaraDefault",
                           "SkinFolder/EyeOpen",
                           "SkinFolder/Skin_1_Hand",
                           "SkinFolder/Skin_4_Hand",
                           "SkinFolder/Skin_1_EyeClose",
                           "SkinFolder/Skin_4_EyeClose",
                           "HalloweenTheme_Dresses/WingsHalloween_Dress_4",
                           "HalloweenTheme_Dresses/WingsHalloween_Dress_5",
                           "HalloweenTheme_Dresses/WingsHalloween_Dress_8",
                           "Icons/clear",
                           "CountDown/four",
                           "CountDown/three",
                           "CountDown/two",
                           "CountDown/one",
                           "CountDown/zero",
                           "UI/ScorePlate",
                           "Bowl/DepthMask",
                           "Sounds/MenuMusic",
                           "Sounds/StudioMusic",
                           "Sounds/PanelSound1",
                           "Sounds/DressShine",
                           "Sounds/MainPanelSound",
                           "Sounds/BtnSound1",
                           "Sounds/PreviewBtnSound",
                           "Sounds/PUSound",
                           "Sounds/ObjectPaste",
                           "Sounds/HairSound",
                           "Sounds/WinSound",
                           "Sounds/LoseSound",
                           "Sounds/CoinsSound",
                           "Sounds/StarAdd",
                           "Sounds/StarCollect",
                           "Sounds/eatingsound",
                           "Sounds/effect_button",
                           "Sounds/OnOffSound",
                           "Sounds/Shuffle"};
    for (const char* p : named) EXPECT_TRUE(paths.count(p)) << p;
}

TEST(ArtPack, NamesTheGameComparesAreUnique) {
    // Icons carry their item's name and the results screen's skins those of the
    // dress-up skins on purpose; every other sprite name is unique.
    const std::string wanted[] = {
        "BoxIcon",        "BoxIconColored", "CircleIcon",   "CircleIconColored", "clear",           "Coin",
        "Diamond",        "EyeOpen",        "WeddingTheme", "BeachTheme",        "EgyptTheme",      "PromTheme",
        "HalloweenTheme", "OfficeTheme",    "CasualTheme",  "Skin_1_EyeClose",   "Skin_2_EyeClose", "Skin_3_EyeClose",
        "Skin_4_EyeClose"};
    // A multiset keeps repeats, so a name carried by two paths counts 2; a plain set would hide
    // the clash.
    std::multiset<std::string> names;
    for (const auto& r : packResources()) {
        if (r.form == Form::Sound || r.form == Form::Music) continue;
        // "Icons/HairFolder/Hair_1" shares its name with "HairFolder/Hair_1" and is left out.
        // "Icons/clear" stays in because it is among the wanted names below.
        if (r.path.rfind("Icons/", 0) == 0 && r.path != "Icons/clear") continue;
        if (r.path.rfind("SSSKins/", 0) == 0) continue;
        names.insert(std::string(artpack::spriteName(r.path)));
    }
    for (const auto& n : names) EXPECT_EQ(names.count(n), 1u) << "sprite name " << n << " is not unique";
    // The loop above sees only names that exist, so a missing one would slip through it; here a
    // count of 0 fails as well as a count of 2.
    for (const auto& w : wanted) EXPECT_EQ(names.count(w), 1u) << w;
}

}  // namespace
