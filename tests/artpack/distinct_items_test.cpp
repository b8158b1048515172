// No two items of a wardrobe category (nor two backgrounds of a theme) may
// look alike at icon size: a player scrolling a strip must never meet the same
// design twice. Each picture is cropped to its visible part and shrunk to a
// small signature; every pair of one category must differ by a margin.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "../../tools/artgen/resource_table.h"
#include "support/test_engine.h"

namespace {

const std::string kArtFolder = std::string(STYLEDUEL_DATA_DIR) + "/art/";

constexpr int kSide = 24;

// Two views of one picture, each kSide x kSide:
// - look: the visible part stretched to the square, premultiplied RGBA;
// - shape: the visible part fitted (proportions kept), its coverage only.
struct Signature {
    std::array<float, kSide * kSide * 4> look{};
    std::array<float, kSide * kSide> shape{};
};

// Mean absolute difference per channel, in 0..255.
float lookDistance(const Signature& a, const Signature& b) {
    float sum = 0;
    for (std::size_t i = 0; i < a.look.size(); ++i) sum += std::fabs(a.look[i] - b.look[i]);
    return sum / float(a.look.size());
}
float shapeDistance(const Signature& a, const Signature& b) {
    float sum = 0;
    for (std::size_t i = 0; i < a.shape.size(); ++i) sum += std::fabs(a.shape[i] - b.shape[i]);
    return sum / float(a.shape.size());
}

struct Rgba {
    int width = 0, height = 0;
    std::vector<std::uint8_t> px;  // straight RGBA
    const std::uint8_t* at(int x, int y) const { return &px[(std::size_t(y) * width + x) * 4]; }
};

std::optional<Rgba> load(const std::string& file) {
    SDL_Surface* raw = IMG_Load(file.c_str());
    if (!raw) return std::nullopt;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (!s) return std::nullopt;
    Rgba img;
    img.width = s->w;
    img.height = s->h;
    img.px.resize(std::size_t(s->w) * s->h * 4);
    for (int y = 0; y < s->h; ++y)
        std::memcpy(&img.px[std::size_t(y) * s->w * 4], static_cast<std::uint8_t*>(s->pixels) + y * s->pitch,
                    std::size_t(s->w) * 4);
    SDL_FreeSurface(s);
    return img;
}

struct Box {
    int x0, y0, x1, y1;  // x1, y1 exclusive
};

Box visibleBox(const Rgba& img) {
    Box b{img.width, img.height, 0, 0};
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            if (img.at(x, y)[3] > 8) {
                b.x0 = std::min(b.x0, x);
                b.y0 = std::min(b.y0, y);
                b.x1 = std::max(b.x1, x + 1);
                b.y1 = std::max(b.y1, y + 1);
            }
    if (b.x1 <= b.x0) return {0, 0, img.width, img.height};
    return b;
}

// Area average of the source rectangle [sx0, sx1) x [sy0, sy1) (pixel units,
// fractional), premultiplied.
std::array<float, 4> average(const Rgba& img, double sx0, double sy0, double sx1, double sy1) {
    std::array<double, 4> acc{};
    double weight = 0;
    for (int y = int(sy0); y < int(std::ceil(sy1)); ++y) {
        const double wy = std::min(sy1, y + 1.0) - std::max(sy0, double(y));
        for (int x = int(sx0); x < int(std::ceil(sx1)); ++x) {
            const double w = wy * (std::min(sx1, x + 1.0) - std::max(sx0, double(x)));
            const std::uint8_t* p = img.at(x, y);
            const double a = p[3] / 255.0;
            for (int c = 0; c < 3; ++c) acc[c] += w * p[c] * a;
            acc[3] += w * p[3];
            weight += w;
        }
    }
    std::array<float, 4> out{};
    for (int c = 0; c < 4; ++c) out[c] = weight > 0 ? float(acc[c] / weight) : 0;
    return out;
}

Signature signatureOf(const Rgba& img) {
    const Box b = visibleBox(img);
    const double w = b.x1 - b.x0, h = b.y1 - b.y0;
    Signature s;
    for (int cy = 0; cy < kSide; ++cy)
        for (int cx = 0; cx < kSide; ++cx) {
            auto v = average(img, b.x0 + cx * w / kSide, b.y0 + cy * h / kSide, b.x0 + (cx + 1) * w / kSide,
                             b.y0 + (cy + 1) * h / kSide);
            for (int c = 0; c < 4; ++c) s.look[(cy * kSide + cx) * 4 + c] = v[c];
        }
    // Fitted: the longer side spans the square, the shorter one is centred.
    const double scale = std::max(w, h) / kSide;
    const double ox = b.x0 + (w - scale * kSide) / 2, oy = b.y0 + (h - scale * kSide) / 2;
    for (int cy = 0; cy < kSide; ++cy)
        for (int cx = 0; cx < kSide; ++cx) {
            const double sx0 = std::max(double(b.x0), ox + cx * scale),
                         sx1 = std::min(double(b.x1), ox + (cx + 1) * scale);
            const double sy0 = std::max(double(b.y0), oy + cy * scale),
                         sy1 = std::min(double(b.y1), oy + (cy + 1) * scale);
            float alpha = 0;
            if (sx1 > sx0 && sy1 > sy0)
                alpha = average(img, sx0, sy0, sx1, sy1)[3] * float((sx1 - sx0) * (sy1 - sy0) / (scale * scale));
            s.shape[cy * kSide + cx] = alpha;
        }
    return s;
}

// The least differences allowed between two items of one category. Item
// pictures must differ in how they look; the wardrobe's objects (not the
// makeup, whose swatches share the face) also in their outline.
// The closest pairs of the pack: look 2.79 (BlushOn icons), outline 0.84
// (Earing_3 and Earing_38).
constexpr float kMinLook = 2.5f;
constexpr float kMinShape = 0.8f;

struct Category {
    std::string prefix;  // resource path up to the item number
    int count;
    bool shaped;  // its items are objects with their own outline
    artpack::Form form;
};

bool isMakeup(std::string_view prefix) {
    for (std::string_view m :
         {"LipsFolder/", "EyeShadowFolder/", "BlushOnFolder/", "LensesFolder/", "MascaraFolder/", "EyeBrowsFolder/"})
        if (prefix.rfind(m, 0) == 0) return true;
    return false;
}

// Every wardrobe family twice (its icons and the sprites worn on the
// character) and every theme's backgrounds, from the pack's central list.
std::vector<Category> categories() {
    std::vector<Category> out;
    for (const artpack::Family& f : artpack::allFamilies(artpack::readGameData(testing_support::sourceAssets()))) {
        const std::string prefix(f.prefix);
        if (f.wardrobe) {
            const bool shaped = !isMakeup(prefix);
            out.push_back({prefix, f.count, shaped, f.form});
            out.push_back({std::string(artpack::kIconFolder) + prefix, f.count, shaped, artpack::Form::Icon});
        } else if (f.form == artpack::Form::Screen) {
            out.push_back({prefix, f.count, false, f.form});
        }
    }
    return out;
}

// Names the category in messages instead of dumping its bytes.
void PrintTo(const Category& c, std::ostream* os) { *os << c.prefix; }

std::string testName(const testing::TestParamInfo<Category>& info) {
    std::string n;
    for (char c : info.param.prefix)
        if (std::isalnum(static_cast<unsigned char>(c))) n += c;
    return n;
}

class DistinctItems : public testing::TestWithParam<Category> {};

TEST_P(DistinctItems, NoTwoItemsOfTheCategoryLookAlike) {
    const Category& cat = GetParam();
    std::vector<Signature> sigs;
    for (int n = 1; n <= cat.count; ++n) {
        const std::string file = kArtFolder + artpack::fileNameOf(cat.prefix + std::to_string(n), cat.form);
        auto img = load(file);
        ASSERT_TRUE(img) << file << " cannot be read";
        sigs.push_back(signatureOf(*img));
    }
    struct Closest {
        float distance = 1e9f;
        int a = 0, b = 0;
    } look, shape;
    for (int i = 0; i < cat.count; ++i)
        for (int j = i + 1; j < cat.count; ++j) {
            const float dl = lookDistance(sigs[i], sigs[j]);
            const float ds = shapeDistance(sigs[i], sigs[j]);
            if (dl < look.distance) look = {dl, i + 1, j + 1};
            if (ds < shape.distance) shape = {ds, i + 1, j + 1};
            EXPECT_GE(dl, kMinLook) << cat.prefix << i + 1 << " and " << cat.prefix << j + 1 << " look alike";
            if (cat.shaped) {
                EXPECT_GE(ds, kMinShape) << cat.prefix << i + 1 << " and " << cat.prefix << j + 1
                                         << " have the same outline";
            }
        }
    std::printf("%s: closest look %d-%d %.2f, closest outline %d-%d %.2f\n", cat.prefix.c_str(), look.a, look.b,
                look.distance, shape.a, shape.b, shape.distance);
}

INSTANTIATE_TEST_SUITE_P(Pack, DistinctItems, testing::ValuesIn(categories()), testName);

// The backgrounds of one theme are different places or views, not one scene
// recoloured: a signature of where the picture's edges are must differ. Each
// background's brightness is averaged over 40 x 40 pixel cells, the cells with
// the strongest change to their right and lower neighbours (the top fifth)
// are its edges, and two backgrounds share a layout when their edge cells
// mostly coincide. Colours alone never move an edge, so a recolour fails.
constexpr int kCell = 40;
constexpr double kEdgeShare = 0.2;
// Least share of the two edge sets that is not common to both (1 - Jaccard).
// One scene recoloured scored 0.12 to 0.53 on the earlier pack (the higher
// ones with a sun, a palm or a prop moved); the closest two places or views
// of one theme in this pack score 0.58.
constexpr double kMinLayoutDistance = 0.55;

std::vector<bool> edgeCells(const Rgba& img, int& cols, int& rows) {
    cols = img.width / kCell;
    rows = img.height / kCell;
    std::vector<double> lum(std::size_t(cols) * rows);
    for (int cy = 0; cy < rows; ++cy)
        for (int cx = 0; cx < cols; ++cx) {
            const auto v = average(img, cx * kCell, cy * kCell, (cx + 1) * kCell, (cy + 1) * kCell);
            lum[std::size_t(cy) * cols + cx] = 0.3 * v[0] + 0.59 * v[1] + 0.11 * v[2];
        }
    std::vector<double> grad(lum.size());
    for (int cy = 0; cy + 1 < rows; ++cy)
        for (int cx = 0; cx + 1 < cols; ++cx) {
            const std::size_t i = std::size_t(cy) * cols + cx;
            grad[i] = std::fabs(lum[i + 1] - lum[i]) + std::fabs(lum[i + cols] - lum[i]);
        }
    std::vector<double> sorted = grad;
    const std::size_t cut = std::size_t(double(sorted.size()) * (1 - kEdgeShare));
    std::nth_element(sorted.begin(), sorted.begin() + cut, sorted.end());
    const double threshold = sorted[cut];
    std::vector<bool> edges(grad.size());
    for (std::size_t i = 0; i < grad.size(); ++i) edges[i] = grad[i] >= threshold && grad[i] > 0;
    return edges;
}

double layoutDistance(const std::vector<bool>& a, const std::vector<bool>& b) {
    std::size_t both = 0, either = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        both += a[i] && b[i];
        either += a[i] || b[i];
    }
    return either ? 1 - double(both) / double(either) : 0;
}

std::vector<Category> backgroundThemes() {
    std::vector<Category> out;
    for (const Category& c : categories())
        if (!c.shaped && !isMakeup(c.prefix) && c.prefix.find("Icons/") != 0) out.push_back(c);
    return out;
}

class BackgroundLayouts : public testing::TestWithParam<Category> {};

TEST_P(BackgroundLayouts, NoTwoBackgroundsOfTheThemeShareALayout) {
    const Category& cat = GetParam();
    std::vector<std::vector<bool>> edges;
    for (int n = 1; n <= cat.count; ++n) {
        const std::string file = kArtFolder + artpack::fileNameOf(cat.prefix + std::to_string(n), cat.form);
        auto img = load(file);
        ASSERT_TRUE(img) << file << " cannot be read";
        int cols = 0, rows = 0;
        edges.push_back(edgeCells(*img, cols, rows));
    }
    double closest = 2;
    int ca = 0, cb = 0;
    for (int i = 0; i < cat.count; ++i)
        for (int j = i + 1; j < cat.count; ++j) {
            const double d = layoutDistance(edges[i], edges[j]);
            if (d < closest) {
                closest = d;
                ca = i + 1;
                cb = j + 1;
            }
            EXPECT_GE(d, kMinLayoutDistance)
                << cat.prefix << i + 1 << " and " << cat.prefix << j + 1 << " share a layout";
        }
    std::printf("%s: closest layouts %d-%d %.2f\n", cat.prefix.c_str(), ca, cb, closest);
}

INSTANTIATE_TEST_SUITE_P(Pack, BackgroundLayouts, testing::ValuesIn(backgroundThemes()), testName);

}  // namespace
