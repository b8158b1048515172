/*
 * Shrinks rendered sprites to thumbnails and lays these out on numbered PNG pages, grouped by
 * category. The resources and thumbs lists run in parallel, and an empty thumbnail leaves its
 * resource off the sheet. The page list is complete before the threads start; after that they
 * share it, the thumbnails and the checkerboard for reading, and take page numbers from an atomic
 * counter. Each page has its own canvas. Old pages are removed after the threads are joined.
 */
#include "contact_sheet.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <map>
#include <thread>

namespace artpack {

namespace {
constexpr int kColumns = 8, kRows = 8;
// A cell leaves 22 pixels on either side of a 180 pixel thumbnail and 64 below it for two lines of
// text.
constexpr int kCellW = 224, kCellH = 250;
constexpr int kMargin = 40, kHeader = 90;
}  // namespace

Canvas makeThumbnail(const Canvas& picture, Form form) {
    constexpr int kThumbMargin = 4;
    Canvas t(kThumbSize, kThumbSize);
    Box b = form == Form::Screen ? Box{0, 0, picture.width(), picture.height()} : opaqueBounds(picture);
    // A fully transparent sprite has an empty box, which would give fitScale a zero or negative
    // size to divide by.
    if (b.empty()) b = {0, 0, picture.width(), picture.height()};
    // The fine filter costs in proportion to how far it shrinks: halve a large
    // picture first until the filter has at most half of it left to do.
    const auto fitScale = [](Box box) {
        return (kThumbSize - 2.0 * kThumbMargin) / std::max(box.x1 - box.x0, box.y1 - box.y0);
    };
    const Canvas* source = &picture;
    std::optional<Canvas> smaller;
    // For a 1080 x 1920 screen the scale is 172 / 1920, about 0.09; three halvings bring the long
    // side to 240 and the scale to 0.72, which ends the loop.
    while (fitScale(b) < 0.5) {
        // From the second pass on, source points at smaller itself; the new canvas is finished
        // before it is moved over the old one.
        smaller = halved(*source);
        source = &*smaller;
        // Rounds outwards so that no partly covered pixel is cut off: 3..7 becomes 1..4.
        b = {b.x0 / 2, b.y0 / 2, (b.x1 + 1) / 2, (b.y1 + 1) / 2};
    }
    drawFitted(t.cr(), *source, b, 0, 0, kThumbSize, kThumbMargin);
    return t;
}

namespace {

// The category a resource is reviewed with: a numbered family with its icons
// ("ShoesFolder/Shoes_" and "Icons/ShoesFolder/Shoes_" share a page), or
// the folder of a single sprite.
std::string categoryOf(const std::string& path) {
    std::string p = path.rfind(kIconFolder, 0) == 0 && path != "Icons/clear" ? path.substr(kIconFolder.size()) : path;
    // Finds where a trailing number starts. A path without one, or made of digits alone, falls
    // through to its folder.
    const auto digits = p.find_last_not_of("0123456789");
    if (digits != std::string::npos && digits + 1 < p.size()) return p.substr(0, digits + 1);
    const auto slash = p.rfind('/');
    return slash == std::string::npos ? std::string("Other") : p.substr(0, slash + 1);
}

// A checkerboard under each thumbnail shows where a sprite is transparent.
Canvas makeCheckerboard() {
    constexpr int kSquare = 15;
    Canvas board(kThumbSize, kThumbSize);
    for (int y = 0; y < kThumbSize; y += kSquare)
        for (int x = 0; x < kThumbSize; x += kSquare) {
            cairo_rectangle(board.cr(), x, y, kSquare, kSquare);
            setColour(board.cr(), ((x + y) / kSquare) % 2 ? hex(0xffffff) : hex(0xe4e0ea));
            cairo_fill(board.cr());
        }
    return board;
}

struct Page {
    std::string category;
    std::vector<std::size_t> sprites;  // resource indices
};

}  // namespace

int writeContactSheet(const std::vector<Resource>& resources, const std::vector<std::optional<Canvas>>& thumbs,
                      const std::string& dir, unsigned threads) {
    // One category at a time: its items, then their icons; a large one runs on.
    std::vector<std::string> order;
    std::map<std::string, std::vector<std::size_t>> byCategory;
    for (std::size_t i = 0; i < resources.size(); ++i) {
        if (!thumbs[i]) continue;
        const std::string c = categoryOf(resources[i].path);
        // The map sorts by name, so order keeps the categories as they first appear in the
        // resource table.
        if (!byCategory.count(c)) order.push_back(c);
        byCategory[c].push_back(i);
    }
    const int perPage = kColumns * kRows;
    std::vector<Page> sheet;
    for (const std::string& c : order) {
        const auto& items = byCategory[c];
        // A category of 150 items gives pages of 64, 64 and 22.
        for (std::size_t at = 0; at < items.size(); at += perPage)
            sheet.push_back({c, std::vector<std::size_t>(items.begin() + long(at),
                                                         items.begin() + long(std::min(items.size(), at + perPage)))});
    }
    const int pages = int(sheet.size());
    const Canvas checkerboard = makeCheckerboard();
    std::atomic<int> next{0}, failed{0};
    auto work = [&] {
        for (int p; (p = next++) < pages;) {
            // Rounds up, so 22 sprites take 3 rows and a part-filled page is shorter.
            const int rows = int((sheet[p].sprites.size() + kColumns - 1) / kColumns);
            Canvas page(kMargin * 2 + kColumns * kCellW, kHeader + kMargin + rows * kCellH);
            cairo_t* cr = page.cr();
            setColour(cr, hex(0xf4f1f8));
            cairo_paint(cr);
            char title[160];
            std::snprintf(title, sizeof title, "Style Duel art pack  -  %s  -  page %d of %d",
                          sheet[p].category.c_str(), p + 1, pages);
            TextStyle ts;
            ts.fill = hex(0x5a3a7a);
            drawText(cr, title, page.width() / 2.0, kHeader / 2.0 + 6, 34, ts);
            const std::vector<std::size_t>& sprites = sheet[p].sprites;
            for (int k = 0; k < int(sprites.size()); ++k) {
                const std::size_t idx = std::size_t(k);
                const Resource& r = resources[sprites[idx]];
                const double x = kMargin + (k % kColumns) * kCellW, y = kHeader + (k / kColumns) * kCellH;
                const double tx = x + (kCellW - kThumbSize) / 2.0, ty = y + 6;
                cairo_set_source_surface(cr, checkerboard.surface(), tx, ty);
                cairo_paint(cr);
                cairo_set_source_surface(cr, thumbs[sprites[idx]]->surface(), tx, ty);
                cairo_paint(cr);
                cairo_rectangle(cr, tx - 0.5, ty - 0.5, kThumbSize + 1, kThumbSize + 1);
                setColour(cr, hex(0xb8b0c8));
                cairo_set_line_width(cr, 1);
                cairo_stroke(cr);
                const std::string& path = r.path;
                auto slash = path.rfind('/');
                std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
                std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
                TextStyle small;
                small.bold = false;
                small.fill = hex(0x6a6478);
                TextStyle bold;
                bold.fill = hex(0x2a2434);
                if (!folder.empty())
                    drawText(cr, folder, x + kCellW / 2.0, ty + kThumbSize + 16, 13, small, kCellW - 8);
                drawText(cr, name, x + kCellW / 2.0, ty + kThumbSize + (folder.empty() ? 22 : 36), 15, bold,
                         kCellW - 8);
            }
            char file[64];
            std::snprintf(file, sizeof file, "/page_%02d.png", p + 1);
            if (!page.writePng(dir + file)) ++failed;
        }
    };
    std::vector<std::thread> pool;
    // A thread count of 0 still gets one worker.
    for (unsigned i = 0; i < std::max(1u, threads); ++i) pool.emplace_back(work);
    for (auto& t : pool) t.join();
    // Pages left over from an earlier, longer sheet would mislead a review.
    for (int p = pages + 1;; ++p) {
        char file[64];
        std::snprintf(file, sizeof file, "/page_%02d.png", p);
        std::error_code ec;
        // Stops at the first number that has no file: with 5 new pages over 8 old ones it removes
        // 06 to 08 and ends at 09.
        if (!std::filesystem::remove(dir + file, ec)) break;
    }
    return failed ? -1 : pages;
}

}  // namespace artpack
