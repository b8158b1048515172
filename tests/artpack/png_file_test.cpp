// The pack's PNG writer must store exactly what cairo's own writer stores:
// each file, read back, gives the pixels cairo's file gives.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "png_file.h"

namespace {

namespace fs = std::filesystem;

// Holds the one reference to a cairo surface and drops it at scope end, also when a failed ASSERT
// returns early. Copying is deleted because two holders would destroy the same reference twice.
struct Surface {
    cairo_surface_t* s;
    explicit Surface(cairo_surface_t* surface) : s(surface) {}
    ~Surface() { cairo_surface_destroy(s); }
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
};

class PngFile : public ::testing::Test {
protected:
    // The folder carries the running test's name, so tests of this fixture run side by side in
    // separate processes do not overwrite each other's files.
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("styleduel-png-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Both writers' files of `picture`, read back by cairo, hold the same pixels.
    void expectSameAsCairo(cairo_surface_t* picture) {
        const std::string ours = (dir_ / "ours.png").string(), theirs = (dir_ / "cairo.png").string();
        // A failed ASSERT leaves only this helper, not the test that called it, so anything a test
        // adds after the call still runs.
        ASSERT_TRUE(artpack::writePngFile(picture, ours));
        ASSERT_EQ(cairo_surface_write_to_png(picture, theirs.c_str()), CAIRO_STATUS_SUCCESS);
        Surface a(cairo_image_surface_create_from_png(ours.c_str()));
        Surface b(cairo_image_surface_create_from_png(theirs.c_str()));
        ASSERT_EQ(cairo_surface_status(a.s), CAIRO_STATUS_SUCCESS) << "our file does not decode";
        // Cairo picks the format it reads into by whether the PNG has an alpha channel, so this
        // also catches a file that keeps or drops alpha where cairo's does not.
        ASSERT_EQ(cairo_image_surface_get_format(a.s), cairo_image_surface_get_format(b.s));
        const int w = cairo_image_surface_get_width(b.s), h = cairo_image_surface_get_height(b.s);
        ASSERT_EQ(cairo_image_surface_get_width(a.s), w);
        ASSERT_EQ(cairo_image_surface_get_height(a.s), h);
        for (int y = 0; y < h; ++y) {
            // Each surface is stepped by its own stride, and only the w * 4 bytes of real pixels
            // are compared, since padding at a row's end is not picture data.
            const auto* rowA = cairo_image_surface_get_data(a.s) + y * cairo_image_surface_get_stride(a.s);
            const auto* rowB = cairo_image_surface_get_data(b.s) + y * cairo_image_surface_get_stride(b.s);
            ASSERT_EQ(std::memcmp(rowA, rowB, std::size_t(w) * 4), 0) << "row " << y << " differs";
        }
    }

    fs::path dir_;
};

// Every alpha value with colours from none to full strength, on an odd
// width: the rounding of partly transparent pixels and the row layout.
TEST_F(PngFile, EveryAlphaAndColourDecodesAsCairosFile) {
    // Row y has alpha y, so 256 rows cover every alpha. Columns 0 to 255 run through every
    // strength of red, and column 256 starts over at 0.
    constexpr int kWidth = 257, kHeight = 256;
    Surface picture(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight));
    unsigned char* data = cairo_image_surface_get_data(picture.s);
    const int stride = cairo_image_surface_get_stride(picture.s);
    for (int y = 0; y < kHeight; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
        const std::uint32_t a = std::uint32_t(y);
        for (int x = 0; x < kWidth; ++x) {
            // Premultiplied channels never exceed alpha.
            const std::uint32_t r = a * std::uint32_t(x % 256) / 255, g = a * std::uint32_t(255 - x % 256) / 255,
                                b = a * std::uint32_t((x * 7) % 256) / 255;
            // For y = 128, x = 64: red is 128 * 64 / 255 = 32, green 128 * 191 / 255 = 95, blue
            // 128 * 192 / 255 = 96, all rounded down, giving 0x80205F60.
            row[x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
    // The pixels were written behind cairo's back, so it must be told before it uses the surface
    // again.
    cairo_surface_mark_dirty(picture.s);
    expectSameAsCairo(picture.s);
}

TEST_F(PngFile, AnOpaqueDrawingDecodesAsCairosFile) {
    Surface picture(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 301, 203));
    cairo_t* cr = cairo_create(picture.s);
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 301, 203);
    cairo_pattern_add_color_stop_rgb(sky, 0, 0.9, 0.4, 0.6);
    cairo_pattern_add_color_stop_rgb(sky, 1, 0.1, 0.3, 0.8);
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    // The context keeps its own reference to the pattern, so ours can go as soon as the paint is
    // done.
    cairo_pattern_destroy(sky);
    // The end angle 6.3 is just past a full turn (about 6.283), which closes the disc. Its
    // half-transparent fill lands on opaque sky, so every pixel stays opaque.
    cairo_arc(cr, 150, 100, 70, 0, 6.3);
    cairo_set_source_rgba(cr, 1, 1, 0.2, 0.5);
    cairo_fill(cr);
    cairo_destroy(cr);
    expectSameAsCairo(picture.s);
}

TEST_F(PngFile, AFileThatCannotBeWrittenIsReportedAndAnUnsupportedFormatRefused) {
    Surface picture(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 8));
    // SetUp creates only dir_ itself, so the parent folder of this path does not exist and the
    // file cannot be opened.
    EXPECT_FALSE(artpack::writePngFile(picture.s, (dir_ / "no-such-folder" / "x.png").string()));
    Surface mask(cairo_image_surface_create(CAIRO_FORMAT_A8, 8, 8));
    EXPECT_FALSE(artpack::writePngFile(mask.s, (dir_ / "mask.png").string()));
    // Refusal has to come before the file is created, or an empty one would be left behind.
    EXPECT_FALSE(fs::exists(dir_ / "mask.png"));
}

}  // namespace
