#include "png_file.h"

#include <libdeflate.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

namespace artpack {

namespace {

// Each row is stored as its difference to the row above, and the whole image
// deflated in one piece by libdeflate at level 6: on this pack about three
// times as fast as cairo's writer (libpng's adaptive row filters, zlib at
// level 6), for files about 4% larger.
constexpr int kDeflateLevel = 6;
constexpr unsigned char kFilterUp = 2;
constexpr unsigned char kColourRgb = 2, kColourRgba = 6;

bool isOpaque(const unsigned char* data, int width, int height, int stride) {
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + std::ptrdiff_t(y) * stride);
        for (int x = 0; x < width; ++x)
            if ((row[x] >> 24) != 0xff) return false;
    }
    return true;
}

// Premultiplied native-endian ARGB to straight RGB(A) bytes, rounding as
// cairo's writer does so that a file decodes to the very pixels drawn.
void unpremultiplyRow(const std::uint32_t* in, int width, bool withAlpha, unsigned char* out) {
    for (int x = 0; x < width; ++x) {
        const std::uint32_t p = in[x];
        const unsigned a = p >> 24;
        unsigned r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
        if (a == 0) {
            r = g = b = 0;
        } else if (a != 0xff) {
            r = (r * 255 + a / 2) / a;
            g = (g * 255 + a / 2) / a;
            b = (b * 255 + a / 2) / a;
        }
        *out++ = static_cast<unsigned char>(r);
        *out++ = static_cast<unsigned char>(g);
        *out++ = static_cast<unsigned char>(b);
        if (withAlpha) *out++ = static_cast<unsigned char>(a);
    }
}

struct CompressorFree {
    void operator()(libdeflate_compressor* c) const { libdeflate_free_compressor(c); }
};

// What one thread reuses from file to file: a picture's buffers are megabytes,
// and fresh ones would cost their page faults on every file.
struct Scratch {
    std::unique_ptr<libdeflate_compressor, CompressorFree> compressor{libdeflate_alloc_compressor(kDeflateLevel)};
    std::vector<unsigned char> rows, deflated, above, row;
};

// The image data as PNG stores it before compression: per row a filter
// byte, then the row's bytes less those of the row above.
void filterRows(const unsigned char* data, int width, int height, int stride, bool withAlpha, Scratch& s) {
    const std::size_t rowBytes = std::size_t(width) * (withAlpha ? 4 : 3);
    s.rows.resize((rowBytes + 1) * std::size_t(height));
    s.above.assign(rowBytes, 0);
    s.row.resize(rowBytes);
    for (int y = 0; y < height; ++y) {
        unpremultiplyRow(reinterpret_cast<const std::uint32_t*>(data + std::ptrdiff_t(y) * stride), width, withAlpha,
                         s.row.data());
        unsigned char* line = s.rows.data() + (rowBytes + 1) * std::size_t(y);
        line[0] = kFilterUp;
        for (std::size_t i = 0; i < rowBytes; ++i) line[1 + i] = static_cast<unsigned char>(s.row[i] - s.above[i]);
        s.above.swap(s.row);
    }
}

void storeBigEndian(unsigned char* at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<unsigned char>(v >> (24 - 8 * i));
}

bool putBigEndian(std::FILE* out, std::uint32_t v) {
    unsigned char bytes[4];
    storeBigEndian(bytes, v);
    return std::fwrite(bytes, 1, 4, out) == 4;
}

// A chunk: length, type, data and the CRC of type and data.
bool putChunk(std::FILE* out, const char (&type)[5], const unsigned char* data, std::size_t size) {
    std::uint32_t crc = libdeflate_crc32(0, type, 4);
    // Given no buffer, libdeflate answers the initial value rather than `crc`.
    if (size > 0) crc = libdeflate_crc32(crc, data, size);
    return putBigEndian(out, std::uint32_t(size)) && std::fwrite(type, 1, 4, out) == 4 &&
           (size == 0 || std::fwrite(data, 1, size, out) == size) && putBigEndian(out, crc);
}

struct FileClose {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

bool writePngFile(cairo_surface_t* surface, const std::string& file) {
    cairo_surface_flush(surface);
    if (cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32) return false;
    const int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    if (!data || width <= 0 || height <= 0) return false;

    thread_local Scratch scratch;
    if (!scratch.compressor) return false;
    const bool withAlpha = !isOpaque(data, width, height, stride);
    filterRows(data, width, height, stride, withAlpha, scratch);
    scratch.deflated.resize(libdeflate_zlib_compress_bound(scratch.compressor.get(), scratch.rows.size()));
    const std::size_t deflatedSize =
        libdeflate_zlib_compress(scratch.compressor.get(), scratch.rows.data(), scratch.rows.size(),
                                 scratch.deflated.data(), scratch.deflated.size());
    // A chunk holds at most 2^31 - 1 bytes.
    if (deflatedSize == 0 || deflatedSize > 0x7fffffff) return false;

    std::unique_ptr<std::FILE, FileClose> out(std::fopen(file.c_str(), "wb"));
    if (!out) return false;
    const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // Width, height, 8 bits a sample, the colour type; deflate, adaptive
    // filtering and no interlace are the zeros.
    unsigned char header[13] = {};
    storeBigEndian(header, std::uint32_t(width));
    storeBigEndian(header + 4, std::uint32_t(height));
    header[8] = 8;
    header[9] = withAlpha ? kColourRgba : kColourRgb;
    const bool written = std::fwrite(signature, 1, sizeof signature, out.get()) == sizeof signature &&
                         putChunk(out.get(), "IHDR", header, sizeof header) &&
                         putChunk(out.get(), "IDAT", scratch.deflated.data(), deflatedSize) &&
                         putChunk(out.get(), "IEND", nullptr, 0);
    return std::fclose(out.release()) == 0 && written;
}

}  // namespace artpack
