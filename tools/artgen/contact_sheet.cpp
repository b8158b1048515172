#include "contact_sheet.h"

#include <atomic>
#include <cstdio>
#include <thread>

namespace artpack {

namespace {
constexpr int kColumns = 8, kRows = 8;
constexpr int kCellW = 224, kCellH = 250;
constexpr int kMargin = 40, kHeader = 90;
}  // namespace

Canvas makeThumbnail(const Canvas& picture, Form form) {
    Canvas t(kThumbSize, kThumbSize);
    Box b = form == Form::Screen ? Box{0, 0, picture.width(), picture.height()} : opaqueBounds(picture);
    if (b.empty()) b = {0, 0, picture.width(), picture.height()};
    drawFitted(t.cr(), picture, b, 0, 0, kThumbSize, 4);
    return t;
}

int writeContactSheet(const std::vector<Resource>& resources, const std::vector<std::optional<Canvas>>& thumbs,
                      const std::string& dir, unsigned threads) {
    std::vector<std::size_t> sprites;
    for (std::size_t i = 0; i < resources.size(); ++i)
        if (thumbs[i]) sprites.push_back(i);
    const int perPage = kColumns * kRows;
    const int pages = int((sprites.size() + perPage - 1) / perPage);
    std::atomic<int> next{0}, failed{0};
    auto work = [&] {
        for (int p; (p = next++) < pages;) {
            Canvas page(kMargin * 2 + kColumns * kCellW, kHeader + kMargin + kRows * kCellH);
            cairo_t* cr = page.cr();
            setColour(cr, hex(0xf4f1f8));
            cairo_paint(cr);
            char title[96];
            std::snprintf(title, sizeof title, "Style Duel art pack  -  page %d of %d", p + 1, pages);
            TextStyle ts;
            ts.fill = hex(0x5a3a7a);
            drawText(cr, title, page.width() / 2.0, kHeader / 2.0 + 6, 34, ts);
            for (int k = 0; k < perPage; ++k) {
                std::size_t idx = std::size_t(p) * perPage + k;
                if (idx >= sprites.size()) break;
                const Resource& r = resources[sprites[idx]];
                const double x = kMargin + (k % kColumns) * kCellW, y = kHeader + (k / kColumns) * kCellH;
                const double tx = x + (kCellW - kThumbSize) / 2.0, ty = y + 6;
                // A checkerboard shows where a sprite is transparent.
                for (int cy = 0; cy < kThumbSize; cy += 15)
                    for (int cx = 0; cx < kThumbSize; cx += 15) {
                        cairo_rectangle(cr, tx + cx, ty + cy, 15, 15);
                        setColour(cr, ((cx + cy) / 15) % 2 ? hex(0xffffff) : hex(0xe4e0ea));
                        cairo_fill(cr);
                    }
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
    for (unsigned i = 0; i < std::max(1u, threads); ++i) pool.emplace_back(work);
    for (auto& t : pool) t.join();
    return failed ? -1 : pages;
}

}  // namespace artpack
