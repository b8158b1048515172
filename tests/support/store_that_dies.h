#pragma once
// The store of a run that dies between commits: the first `writes` write
// calls reach the real store, and the process is gone before any later one
// (what it still reads is what it had).
#include <memory>
#include <string>
#include <vector>

#include "engine/prefs.h"

namespace testing_support {

class StoreThatDies final : public engine::Prefs {
public:
    StoreThatDies(std::unique_ptr<engine::Prefs> store, int writes) : store_(std::move(store)), left_(writes) {}
    int getInt(std::string_view key) const override { return store_->getInt(key); }
    std::string getString(std::string_view key) const override { return store_->getString(key); }
    engine::PrefValue lookup(std::string_view key) const override { return store_->lookup(key); }
    void setInt(std::string_view key, int value) override {
        if (alive()) store_->setInt(key, value);
    }
    void setString(std::string_view key, std::string_view value) override {
        if (alive()) store_->setString(key, value);
    }
    void setMany(const std::vector<engine::PrefWrite>& writes) override {
        if (alive()) store_->setMany(writes);
    }
    bool update(const std::function<bool(engine::PrefsChange&)>& change) override {
        return !alive() || store_->update(change);
    }
    std::vector<std::string> keysStartingWith(std::string_view prefix) const override {
        return store_->keysStartingWith(prefix);
    }
    bool dead() const { return left_ < 0; }

private:
    bool alive() { return left_-- > 0; }
    std::unique_ptr<engine::Prefs> store_;
    int left_;
};

}  // namespace testing_support
