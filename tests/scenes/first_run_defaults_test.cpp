// The first-run defaults reach the disk whole or not at all: a run that
// dies after any number of the store's writes leaves either a first launch
// or a store holding every default.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/prefs.h"
#include "scenes/splash_loading_script.h"
#include "state/stored_keys.h"
#include "support/temp_dir.h"

namespace {
using namespace engine;

// The store of a run that dies: the first `writes` write calls reach the
// disk, and the process is gone before any later one.
class StoreThatDies final : public Prefs {
public:
    StoreThatDies(std::unique_ptr<Prefs> store, int writes) : store_(std::move(store)), left_(writes) {}
    int getInt(std::string_view key) const override { return store_->getInt(key); }
    std::string getString(std::string_view key) const override { return store_->getString(key); }
    PrefValue lookup(std::string_view key) const override { return store_->lookup(key); }
    void setInt(std::string_view key, int value) override {
        if (alive()) store_->setInt(key, value);
    }
    void setString(std::string_view key, std::string_view value) override {
        if (alive()) store_->setString(key, value);
    }
    void setMany(const std::vector<PrefWrite>& writes) override {
        if (alive()) store_->setMany(writes);
    }

private:
    bool alive() { return left_-- > 0; }
    std::unique_ptr<Prefs> store_;
    int left_;
};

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
