// Outside text on its way into the log: nothing it holds can start a new
// line, drive the terminal or flood the log.
#include <string>

#include <gtest/gtest.h>

#include "engine/log.h"

namespace {

TEST(LogText, OutsideTextIsEscapedAndCut) {
    struct Case {
        std::string text;
        size_t limit;
        std::string shown;
    };
    const Case cases[] = {
        {"plain text", 300, "plain text"},
        {"a\nscene: MainMenu\r\tb", 300, "a\\nscene: MainMenu\\r\\tb"},
        {"\x1b[2J\x07\x7f", 300, "\\x1b[2J\\x07\\x7f"},
        {std::string("nul\0byte", 8), 300, "nul\\x00byte"},
        {"back\\slash", 300, "back\\\\slash"},
        {"caf\xc3\xa9", 300, "caf\\xc3\\xa9"},
        {std::string(400, 'a'), 10, "aaaaaaaaaa... (390 more bytes)"},
        // An escape is never cut in half.
        {"abcdefghi\n", 10, "abcdefghi... (1 more bytes)"},
        {"", 300, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::printable(c.text, c.limit), c.shown) << c.text.substr(0, 40);
}

}  // namespace
