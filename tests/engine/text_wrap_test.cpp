// Laying a label out in its box: lines break at spaces and at the text's own
// line breaks, never lose or reorder a word, never run past the width, and
// break no earlier than they must; the fitted size is the largest that fits.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "engine/text_wrap.h"

using engine::estimatedWidthEm;
using engine::fitText;
using engine::wrapWords;

namespace {

// Splits on whitespace with >>, so runs of spaces and line breaks leave no empty words. The input
// and the wrapped lines both go through it, which makes their word lists comparable whatever the
// spacing was.
std::vector<std::string> wordsOf(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

struct WrapCase {
    const char* what;
    std::string text;
    float width, size;
};

const WrapCase kWraps[] = {
    {"a judge's line in her bubble", "I'd wear the sky blue and cobalt sparkle A-line gown myself!", 860, 46},
    {"capitals and wide letters", "WWW MMM mmm www @@@ %%% the end", 300, 40},
    {"runs of spaces", "three   spaced    words  and   more    of   them", 200, 30},
    {"a narrow box at a large size", "Nothing shines like the rose gold crystal heart collar!", 400, 60},
};

TEST(TextWrap, LinesKeepEveryWordInOrderFitTheWidthAndBreakOnlyWhenTheyMust) {
    for (const WrapCase& c : kWraps) {
        SCOPED_TRACE(c.what);
        const std::vector<std::string> lines = wrapWords(c.text, c.width, c.size);
        std::vector<std::string> words;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // The estimate is in ems, so the font size scales it to the box's units: at size 40 a
            // width of 300 holds 7.5 em.
            EXPECT_LE(estimatedWidthEm(lines[i]) * c.size, c.width) << lines[i];
            EXPECT_FALSE(lines[i].empty());
            EXPECT_NE(lines[i].front(), ' ');
            EXPECT_NE(lines[i].back(), ' ');
            for (const std::string& w : wordsOf(lines[i])) words.push_back(w);
            // Adding the next line's first word must overflow the box, or the break came too
            // early. This holds because no row of the table has a line break of its own; such a
            // break could leave room for another word. The last line has no successor to try.
            if (i + 1 < lines.size()) {
                const std::string withNext = lines[i] + " " + wordsOf(lines[i + 1]).front();
                EXPECT_GT(estimatedWidthEm(withNext) * c.size, c.width) << "broke before \"" << lines[i + 1] << "\"";
            }
        }
        // Comparing the whole lists catches a lost, doubled or reordered word alike.
        EXPECT_EQ(words, wordsOf(c.text));
    }
}

TEST(TextWrap, TheTextsOwnBreaksStayAndAWordWiderThanALineIsCut) {
    EXPECT_EQ(wrapWords("one\n\ntwo", 1000, 40), (std::vector<std::string>{"one", "", "two"}));
    const std::string word = "Supercalifragilisticexpialidocious";
    const std::vector<std::string> pieces = wrapWords("a " + word, 200, 40);
    // One line for "a" and at least two for the long word. The assertion also guards front() below
    // against an empty result.
    ASSERT_GE(pieces.size(), 3u);
    EXPECT_EQ(pieces.front(), "a");
    std::string joined;
    // Starts past "a" and joins without a separator, so a hyphen added or a letter dropped at a
    // cut would show.
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        EXPECT_LE(estimatedWidthEm(pieces[i]) * 40, 200) << pieces[i];
        joined += pieces[i];
    }
    EXPECT_EQ(joined, word);
    // A box narrower than any character still ends, a character a line.
    EXPECT_EQ(wrapWords("abc", 1, 40), (std::vector<std::string>{"a", "b", "c"}));
    // Empty text still gives one line, an empty one, rather than no lines.
    EXPECT_EQ(wrapWords("", 100, 40), (std::vector<std::string>{""}));
}

TEST(TextWrap, FittingShrinksToTheLargestSizeThatFitsOrSaysItCannot) {
    const std::string text = "The scores are the judges' draws, and no two are ever equal.";
    const auto roomy = fitText(text, {2000, 200}, 40, 20);
    EXPECT_TRUE(roomy.fits);
    EXPECT_EQ(roomy.fontSize, 40) << "a text that fits keeps its size";
    EXPECT_EQ(roomy.lines, 1);

    const auto tight = fitText(text, {400, 160}, 60, 20);
    ASSERT_TRUE(tight.fits);
    EXPECT_LT(tight.fontSize, 60);
    EXPECT_LE(tight.lines * engine::kLineHeightEm * tight.fontSize, 160);
    // With the same size as upper and lower limit only that size can be tried: had the fit settled
    // on 30, this would ask about 32 alone.
    const auto larger = fitText(text, {400, 160}, tight.fontSize + 2, tight.fontSize + 2);
    EXPECT_FALSE(larger.fits) << "two sizes up no longer fits";
    // The lines come back joined in one string, so three lines hold two breaks.
    EXPECT_EQ(std::count(tight.text.begin(), tight.text.end(), '\n'), tight.lines - 1);

    const auto hopeless = fitText(text, {100, 30}, 40, 24);
    EXPECT_FALSE(hopeless.fits);
    EXPECT_EQ(hopeless.fontSize, 24) << "laid out at the smallest size allowed";
}

}  // namespace
