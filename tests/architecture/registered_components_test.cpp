// However the core is linked into a program (its objects directly, or the
// shared library of development builds), every component and scene source
// the sources register is there by name: a link that dropped one would leave
// scene files naming a type nobody knows.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/binding.h"
#include "engine/scene_sources.h"

namespace {
namespace fs = std::filesystem;

// The first argument of every `MACRO(Name...)` in the .cpp files of src/.
std::vector<std::string> registeredIn(const char* macro) {
    const std::regex use(std::string("^") + macro + R"(\((\w+)[,)])");
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(STYLEDUEL_SOURCE_DIR) / "src")) {
        if (entry.path().extension() != ".cpp") continue;
        std::ifstream in(entry.path());
        for (std::string line; std::getline(in, line);) {
            std::smatch m;
            if (std::regex_search(line, m, use)) names.push_back(m[1]);
        }
    }
    return names;
}

TEST(architecture, EveryRegisteredComponentAndSceneSourceIsLinkedIn) {
    const auto components = registeredIn("REGISTER_COMPONENT");
    ASSERT_FALSE(components.empty());
    for (const auto& name : components)
        EXPECT_NE(engine::ComponentRegistry::global().find(name), nullptr) << name;
    for (const auto& name : registeredIn("REGISTER_SCENE_SOURCE"))
        EXPECT_NE(engine::SceneSources::global().find(name), nullptr) << name;
}

}  // namespace
