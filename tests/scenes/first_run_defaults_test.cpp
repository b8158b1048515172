// The first-run defaults reach the disk whole or not at all: a run that
// dies after any number of the store's writes leaves either a first launch
// or a store holding every default.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/prefs.h"
#include "scenes/splash_loading_script.h"
#include "state/stored_keys.h"
#include "support/store_that_dies.h"
#include "support/temp_dir.h"

namespace {
using namespace engine;

using testing_support::StoreThatDies;

TEST(FirstRunDefaults, ADeathAfterAnyWriteLeavesAFirstLaunchOrEveryDefault) {
    for (int writes = 0; writes <= 8; ++writes) {
        SCOPED_TRACE(writes);
        testing_support::TempDir dir;
        const auto file = dir.path() / "prefs.db";
        {
            Engine e(EngineConfig{}, std::make_unique<StoreThatDies>(SqlitePrefs::open(file), writes));
            writeFirstRunDefaults(e);
        }
        auto stored = SqlitePrefs::open(file);
        ASSERT_TRUE(stored);
        if (stored->getInt(StoredKeys::StartVal) == 0) continue;  // the next launch writes them all
        EXPECT_EQ(stored->getInt(StoredKeys::Sound), 1);
        EXPECT_EQ(stored->getInt(StoredKeys::Vibartion), 1);
        EXPECT_EQ(stored->getInt(StoredKeys::Music), 1);
        EXPECT_EQ(stored->getString(StoredKeys::MusicState), "on");
        EXPECT_EQ(stored->getString(StoredKeys::SoundState), "on");
        EXPECT_EQ(stored->getString(StoredKeys::VibrationState), "on");
    }
}

}  // namespace
