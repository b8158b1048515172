// Every screen's store, settings, flash deal and wallet bars are built from
// one part file each: an edit of the part, made in a copy of the game's
// assets, shows on every screen that has one.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "support/test_engine.h"

using nlohmann::json;
using testing_support::readFile;
using testing_support::sourceAssets;
using testing_support::TempDir;
using testing_support::TestEngine;
using testing_support::writeFile;

namespace {

namespace fs = std::filesystem;

// Malformed JSON throws here, so a broken part file ends the test at once.
json readJson(const fs::path& file) { return json::parse(readFile(file)); }

// The object named `name` among a part's objects and their children.
json* objectNamed(json& list, const std::string& name) {
    // Depth first: an object, then its children, then its next sibling, and the first match wins.
    // Looping by reference makes the result point into the caller's document, so edits through it
    // change that document; it stops being valid if the array holding it grows.
    for (auto& o : list) {
        // The default "" lets objects without a name pass through instead of throwing.
        if (o.value("name", "") == name) return &o;
        if (o.contains("children"))
            if (json* found = objectNamed(o["children"], name)) return found;
    }
    return nullptr;
}

// Gives -1 when the object is missing, so a screen that has lost its store cannot pass for one
// whose store is empty.
int childCount(TestEngine& t, const std::string& path) {
    engine::SceneObject* o = t->findAny(path);
    return o ? static_cast<int>(o->children().size()) : -1;
}

const std::vector<std::string> kStoreScreens = {"PlayerSelection", "LevelSelection", "DressUpScene", "ScreenShotScene"};

TEST(SharedParts, TakingThePackButtonsOutOfTheStorePartEmptiesEveryScreensStore) {
    const int packs = static_cast<int>(readJson(sourceAssets() / "config/economy.json")["packs"].size());
    // Pinning the number keeps the comparison below from holding trivially at 0 packs and 0
    // buttons.
    ASSERT_EQ(packs, 15);
    {
        // The unedited assets come first: without this baseline, a StoreContent that is always
        // empty would pass the second half.
        TestEngine shipped;
        for (auto& screen : kStoreScreens) {
            SCOPED_TRACE(screen);
            ASSERT_TRUE(shipped->scenes().loadNow(screen));
            EXPECT_EQ(childCount(shipped, "StoreContent"), packs);
        }
    }
    TempDir dir;
    fs::copy(sourceAssets(), dir / "assets", fs::copy_options::recursive);
    const fs::path partFile = dir / "assets/parts/StorePanel.json";
    json part = readJson(partFile);
    // Points into part, so replacing the children here changes what is dumped to the file.
    json* content = objectNamed(part["objects"], "StoreContent");
    ASSERT_NE(content, nullptr);
    (*content)["children"] = json::array();
    writeFile(partFile, part.dump(2));

    // Started only after the edited part is on disk, so the engine cannot have read the old one.
    TestEngine t(dir / "assets");
    for (auto& screen : kStoreScreens) {
        SCOPED_TRACE(screen);
        ASSERT_TRUE(t->scenes().loadNow(screen));
        EXPECT_EQ(childCount(t, "StoreContent"), 0);
    }
}

TEST(SharedParts, AnObjectAddedToAPartAppearsOnEveryScreenThatShowsIt) {
    const struct {
        const char* part;
        const char* object;  // the part's object that gets the marker
        std::vector<std::string> screens;
    } parts[] = {
        {"StorePanel", "Store_Panel", kStoreScreens},
        {"SettingsPanel", "SettingsPanel", {"MainMenu", "LevelSelection", "DressUpScene"}},
        {"FlashDeal", "FlashDealPanel", {"MainMenu", "LevelSelection"}},
        {"WalletBars", "DiamondBar", kStoreScreens},
    };
    TempDir dir;
    fs::copy(sourceAssets(), dir / "assets", fs::copy_options::recursive);
    // All the parts are edited before the one engine starts. Each gets a marker of its own, such
    // as "Marker_FlashDeal", because a screen can show several parts: LevelSelection shows all
    // four.
    for (auto& p : parts) {
        const fs::path file = dir / "assets/parts" / (std::string(p.part) + ".json");
        json part = readJson(file);
        // The target may have no children yet: operator[] then adds a null, which push_back turns
        // into an array.
        json* target = objectNamed(part["objects"], p.object);
        ASSERT_NE(target, nullptr) << p.part;
        (*target)["children"].push_back({{"name", std::string("Marker_") + p.part}});
        writeFile(file, part.dump(2));
    }
    TestEngine t(dir / "assets");
    for (auto& p : parts)
        for (auto& screen : p.screens) {
            SCOPED_TRACE(screen + " " + p.part);
            ASSERT_TRUE(t->scenes().loadNow(screen));
            engine::SceneObject* marker = t->findAny(std::string("Marker_") + p.part);
            ASSERT_NE(marker, nullptr);
            ASSERT_NE(marker->parent(), nullptr);
            // Finding the marker is not enough: its parent shows that the part was built with its
            // own structure, under the very object that was edited.
            EXPECT_EQ(marker->parent()->name(), p.object);
        }
}

}  // namespace
