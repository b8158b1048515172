// datafmt FILE...          rewrites each file in the data layout (data_layout.h)
// datafmt --check FILE...  changes nothing; names each file not in the layout
// Exit codes: 0 fine, 1 a file is not in the layout (--check), 2 a file could
// not be read, parsed or written.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "data_layout.h"

namespace {

bool readFile(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return !in.bad();
}

bool writeFile(const std::string& path, const std::string& text) {
    const std::string temporary = path + ".datafmt-tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!(out << text) || !out.flush()) return false;
    }
    return std::rename(temporary.c_str(), path.c_str()) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    bool check = false;
    int firstFile = 1;
    if (argc > 1 && std::string(argv[1]) == "--check") {
        check = true;
        firstFile = 2;
    }
    if (firstFile >= argc) {
        std::fprintf(stderr, "usage: datafmt [--check] FILE...\n");
        return 2;
    }
    int status = 0;
    for (int i = firstFile; i < argc; ++i) {
        const std::string path = argv[i];
        std::string text;
        if (!readFile(path, text)) {
            std::fprintf(stderr, "%s: cannot read\n", path.c_str());
            return 2;
        }
        std::string formatted;
        try {
            formatted = datafmt::formatDataText(text, path);
        } catch (const datafmt::LayoutError& e) {
            std::fprintf(stderr, "%s\n", e.what());
            return 2;
        }
        if (formatted == text) continue;
        if (check) {
            std::printf("%s: not in the data layout (run scripts/format-data.sh)\n", path.c_str());
            status = 1;
            continue;
        }
        // The layout may only move whitespace: anything else is a bug here.
        if (!datafmt::sameDocument(text, formatted) || !writeFile(path, formatted)) {
            std::fprintf(stderr, "%s: not rewritten\n", path.c_str());
            return 2;
        }
        std::printf("formatted %s\n", path.c_str());
    }
    return status;
}
