#pragma once
// The game's assets copied for a test with its ad settings changed.
#include <filesystem>
#include <functional>

#include <nlohmann/json.hpp>

#include "support/temp_dir.h"

namespace adtest {

// No ad server unless changeSettings names one, networks that always fill,
// and the viewer of full-screen ads given ("Person": nobody closes them but
// through their buttons).
std::filesystem::path adTestAssets(const testing_support::TempDir& dir,
                                   const std::function<void(nlohmann::json&)>& changeSettings = nullptr,
                                   const char* viewer = nullptr);

}  // namespace adtest
