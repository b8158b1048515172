#include "engine/text_wrap.h"

#include <algorithm>

namespace engine {

namespace {

// Advance widths of DejaVu Sans Bold, rounded up per kind of character (the
// narrowest kinds, the widest letters, capitals, and everything else: lower
// case and digits), with room for a pixel of rounding per glyph at the
// smallest sizes labels are drawn at.
float widthEm(unsigned char c) {
    if (c == ' ') return 0.42f;
    if (std::string_view("iljftrI.,:;'!|()[]-").find(char(c)) != std::string_view::npos) return 0.56f;
    if (std::string_view("mwMW@%&#+<=>^~").find(char(c)) != std::string_view::npos) return 1.18f;
    if (c >= 'A' && c <= 'Z') return 0.92f;
    // A byte of a character past ASCII: its share of a wide glyph.
    if (c >= 0x80) return 0.6f;
    return 0.8f;
}

}  // namespace

float estimatedWidthEm(std::string_view text) {
    float w = 0;
    for (unsigned char c : text) w += widthEm(c);
    return w;
}

std::vector<std::string> wrapWords(std::string_view text, float maxWidth, float fontSize) {
    std::vector<std::string> lines;
    const float room = fontSize > 0 ? maxWidth / fontSize : 0;
    auto fits = [&](std::string_view line) { return estimatedWidthEm(line) <= room; };
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view paragraph = text.substr(start, end - start);
        std::string line;
        std::size_t at = 0;
        bool any = false;
        while (at < paragraph.size()) {
            if (paragraph[at] == ' ') {
                ++at;
                continue;
            }
            const std::size_t wordEnd = std::min(paragraph.find(' ', at), paragraph.size());
            std::string_view word = paragraph.substr(at, wordEnd - at);
            at = wordEnd;
            const std::string joined = line.empty() ? std::string(word) : line + " " + std::string(word);
            if (fits(joined)) {
                line = joined;
                continue;
            }
            if (!line.empty()) {
                lines.push_back(line);
                any = true;
                line.clear();
            }
            // A word longer than a line goes in pieces, at least a character each.
            while (!fits(word)) {
                std::size_t cut = 1;
                while (cut < word.size() && fits(word.substr(0, cut + 1))) ++cut;
                lines.emplace_back(word.substr(0, cut));
                any = true;
                word.remove_prefix(cut);
                if (word.empty()) break;
            }
            line = std::string(word);
        }
        if (!line.empty() || !any) lines.push_back(line);
        if (end == text.size()) break;
        start = end + 1;
    }
    return lines;
}

FittedText fitText(std::string_view text, Vec2 box, float fontSize, float minSize) {
    FittedText out;
    minSize = std::max(1.0f, std::min(minSize, fontSize));
    for (float size = fontSize;; size = std::max(minSize, size - 2)) {
        const std::vector<std::string> lines = wrapWords(text, box.x, size);
        float widest = 0;
        for (const std::string& l : lines) widest = std::max(widest, estimatedWidthEm(l) * size);
        out.fontSize = size;
        out.lines = int(lines.size());
        out.fits = lines.size() * kLineHeightEm * size <= box.y && widest <= box.x;
        out.text.clear();
        for (std::size_t i = 0; i < lines.size(); ++i) out.text += (i ? "\n" : "") + lines[i];
        if (out.fits || size <= minSize) return out;
    }
}

}  // namespace engine
