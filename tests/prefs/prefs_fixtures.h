#pragma once
// Small helpers for the preference tests: a private temporary folder and a
// capture of the log lines written while a test runs.
#include "support/file_size_limit.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace prefs_test {
namespace fs = std::filesystem;

using testing_support::LogCapture;
using testing_support::readFile;
using testing_support::TempDir;
using testing_support::writeFile;

using testing_support::FileSizeLimit;

// Every name under a folder with the size and a hash of its regular files' bytes.
inline std::map<std::string, std::string> listing(const fs::path& folder) {
    std::map<std::string, std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = fs::relative(entry.path(), folder).string();
        if (!entry.is_regular_file() || entry.is_symlink()) {
            found[name] = "";
            continue;
        }
        const std::string bytes = readFile(entry.path());
        found[name] = std::to_string(bytes.size()) + " bytes #" + std::to_string(std::hash<std::string>{}(bytes));
    }
    return found;
}

// What was in the folder is there byte for byte, and the only new things are
// what an SQLite reader puts beside a store (the start of its index, an empty
// log) and, when given, files whose names start with `alsoNew`.
inline void expectLeftAsItWas(const std::map<std::string, std::string>& before,
                              std::map<std::string, std::string> after, const std::string& store,
                              const std::vector<std::string>& alsoNew = {}) {
    for (const auto& [name, was] : before) EXPECT_EQ(after[name], was) << name;
    for (const auto& [name, is] : after) {
        if (before.contains(name)) continue;
        const bool readerCompanion = name == store + "-shm" || (name == store + "-wal" && is.starts_with("0 bytes"));
        const bool expected =
            std::any_of(alsoNew.begin(), alsoNew.end(), [&](const std::string& p) { return name.starts_with(p); });
        EXPECT_TRUE(readerCompanion || expected) << name << " is new";
    }
}

}  // namespace prefs_test
