#pragma once
// Laying a label's text out in its box before it is drawn: breaking it into
// lines at spaces and choosing the largest font size at which those lines
// fit. Widths are estimated from the characters, never below what the
// labels' font (DejaVu Sans, bold or not) draws, so a line laid out here is
// never broken again by the renderer and the label keeps the height worked
// out for it.
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"

namespace engine {

// A line's height in units of the font size: the font's line skip.
inline constexpr float kLineHeightEm = 1.17f;

// An upper bound of the text's width on one line, in units of the font size.
float estimatedWidthEm(std::string_view text);

// The text broken into lines no wider than maxWidth (the font size's units),
// at spaces and at its own line breaks; a word wider than a line is cut
// between characters. Runs of spaces at a break are dropped.
std::vector<std::string> wrapWords(std::string_view text, float maxWidth, float fontSize);

struct FittedText {
    std::string text;  // the lines, joined by line breaks
    float fontSize = 0;
    int lines = 0;
    bool fits = false;  // false: even at minSize it runs past the box (it is laid out at minSize)
};

// The largest font size from fontSize down to minSize (in steps of 2) at
// which the wrapped text fits the box.
FittedText fitText(std::string_view text, Vec2 box, float fontSize, float minSize);

}  // namespace engine
