// The folders of src/ include one another in the directions the README's
// table allows; this test reads that table, so the rule lives in one place.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {
namespace fs = std::filesystem;

// Both the README with the table and the src folder it governs are found from this root.
const fs::path kSourceTree = STYLEDUEL_SOURCE_DIR;

// folder -> folders it may include, read from the README between the markers.
std::map<std::string, std::set<std::string>> allowedDirections() {
    std::ifstream in(kSourceTree / "README.md");
    std::map<std::string, std::set<std::string>> rules;
    bool inside = false;
    for (std::string line; std::getline(in, line);) {
        // The markers must match the whole line, so even a trailing space hides the table. The map
        // then stays empty and the size check in the test fails.
        if (line == "<!-- include-rules -->") inside = true;
        else if (line == "<!-- /include-rules -->") break;
        else if (inside && line.starts_with("| ") && !line.starts_with("| folder") && !line.starts_with("|---")) {
            // Dropping the leading bar makes the first cell the folder: "| a | b c |" gives " a "
            // and then " b c ".
            std::istringstream cells(line.substr(1));
            std::string folder, allowed;
            std::getline(cells, folder, '|');
            std::getline(cells, allowed, '|');
            std::istringstream names(allowed);
            // Reading the cell as a word strips the spaces around the folder's name.
            std::istringstream(folder) >> folder;
            // Indexing creates the entry even when the second cell is blank, so a folder that may
            // include nothing still has a row.
            auto& set = rules[folder];
            for (std::string n; names >> n;) set.insert(n);
        }
    }
    return rules;
}

TEST(architecture, IncludesFollowTheAllowedDirections) {
    const auto rules = allowedDirections();
    ASSERT_GE(rules.size(), 5u) << "the README's include table was not found";
    // Matches quoted includes that start with a folder in lower-case letters or underscores.
    // Angle-bracket includes and quoted names without a slash are ignored.
    const std::regex include(R"re(^\s*#\s*include\s*"([a-z_]+)/)re");
    std::vector<std::string> wrong;
    for (auto& entry : fs::recursive_directory_iterator(kSourceTree / "src")) {
        if (!entry.is_regular_file()) continue;
        // The first component below src is the folder judged, however deep the file lies. A file
        // directly in src yields its own file name, which needs a row like a folder's.
        const std::string from = fs::relative(entry.path(), kSourceTree / "src").begin()->string();
        auto rule = rules.find(from);
        if (rule == rules.end()) {
            wrong.push_back("src/" + from + " has no row in the README's include table");
            continue;
        }
        std::ifstream in(entry.path());
        int lineNo = 0;
        for (std::string line; std::getline(in, line);) {
            ++lineNo;
            std::smatch m;
            if (!std::regex_search(line, m, include)) continue;
            const std::string to = m[1];
            // A folder may include itself, and a target without a row of its own is not judged, so
            // only includes between folders of the table can break the rule.
            if (to != from && !rule->second.count(to) && rules.count(to))
                wrong.push_back(fs::relative(entry.path(), kSourceTree).string() + ":" + std::to_string(lineNo) +
                                " includes " + to + "/");
        }
    }
    std::string report;
    for (auto& w : wrong) report += "\n  " + w;
    EXPECT_TRUE(wrong.empty()) << "includes against the allowed directions:" << report;
}

}  // namespace
