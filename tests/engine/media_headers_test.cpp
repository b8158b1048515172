// Picture sizes and sound lengths read from file headers alone, for the
// page's WebP pictures and Ogg Vorbis sounds: each kind of header, and files
// that are cut short or are something else give false, never a wrong size.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/media_headers.h"
#include "support/temp_dir.h"

using engine::readOggSeconds;
using engine::readWebpSize;
using testing_support::TempDir;
using testing_support::writeFile;

namespace {

// v's low bytes first, padded with zero bytes past its eight.
std::string le(uint64_t v, int bytes) {
    std::string s;
    for (int i = 0; i < bytes; ++i) s += char(i < 8 ? (v >> (8 * i)) & 0xff : 0);
    return s;
}

std::string riff(const std::string& chunk, const std::string& body) {
    std::string payload = "WEBP" + chunk + le(body.size(), 4) + body;
    return "RIFF" + le(payload.size(), 4) + payload;
}

// An Ogg page with one packet of the given bytes.
std::string oggPage(uint64_t granule, const std::string& packet) {
    return "OggS" + std::string(1, '\0') + std::string(1, '\0') + le(granule, 8) + le(1, 4) + le(0, 4) + le(0, 4) +
           std::string(1, '\1') + std::string(1, char(packet.size())) + packet;
}

std::string vorbisId(uint32_t rate) {
    return std::string(1, '\1') + "vorbis" + le(0, 4) + std::string(1, '\2') + le(rate, 4) + le(0, 12) +
           std::string(1, '\xb8') + std::string(1, '\1');
}

}  // namespace

TEST(MediaHeaders, WebpSizesOfEveryKindAndRefusals) {
    struct Case {
        const char* what;
        std::string bytes;
        bool ok;
        int width, height;
    };
    // VP8L packs width-1 and height-1 in 14 bits each after its 0x2f signature.
    const uint32_t lossless = (540 - 1) | ((960 - 1) << 14);
    const Case cases[] = {
        {"extended (alpha)", riff("VP8X", le(0x10, 4) + le(1080 - 1, 3) + le(1920 - 1, 3)), true, 1080, 1920},
        {"lossless", riff("VP8L", "\x2f" + le(lossless, 4) + le(0, 5)), true, 540, 960},
        {"lossy", riff("VP8 ", le(0, 3) + "\x9d\x01\x2a" + le(412, 2) + le(870, 2)), true, 412, 870},
        {"lossy with a bad start code", riff("VP8 ", le(0, 3) + "\x9d\x01\x2b" + le(412, 2) + le(870, 2)), false, 0, 0},
        {"lossless with a bad signature", riff("VP8L", "\x2e" + le(lossless, 4) + le(0, 5)), false, 0, 0},
        {"cut after the chunk name", riff("VP8X", le(0x10, 4)).substr(0, 20), false, 0, 0},
        {"a PNG", std::string("\x89PNG\r\n\x1a\n", 8) + std::string(22, '\0'), false, 0, 0},
        {"an unknown chunk", riff("ABCD", le(0, 10)), false, 0, 0},
    };
    TempDir dir;
    for (const Case& c : cases) {
        writeFile(dir / "p.webp", c.bytes);
        int w = 0, h = 0;
        EXPECT_EQ(readWebpSize(dir / "p.webp", w, h), c.ok) << c.what;
        if (c.ok) {
            EXPECT_EQ(std::make_pair(w, h), std::make_pair(c.width, c.height)) << c.what;
        }
    }
    int w = 0, h = 0;
    EXPECT_FALSE(readWebpSize(dir / "absent.webp", w, h));
}

TEST(MediaHeaders, OggLengthIsTheLastGranuleOverTheRate) {
    struct Case {
        const char* what;
        std::string bytes;
        bool ok;
        double seconds;
    };
    const std::string head = oggPage(0, vorbisId(44100));
    const std::string body(70000, 'x');  // past the 64 KiB the tail read covers
    const Case cases[] = {
        {"two seconds", head + oggPage(88200, "abc"), true, 2.0},
        {"the last page ends no packet", head + oggPage(22050, "abc") + oggPage(~uint64_t(0), "d"), true, 0.5},
        {"a long file", head + body + oggPage(441000, "abc"), true, 10.0},
        {"not vorbis", oggPage(0, std::string(1, '\1') + "opus00" + std::string(23, '\0')), false, 0},
        {"a rate of zero", oggPage(0, vorbisId(0)) + oggPage(100, "a"), false, 0},
        {"cut in the id header", head.substr(0, 40), false, 0},
        {"a WAV", "RIFF" + le(100, 4) + "WAVE" + std::string(60, '\0'), false, 0},
    };
    TempDir dir;
    for (const Case& c : cases) {
        writeFile(dir / "s.ogg", c.bytes);
        double s = -1;
        EXPECT_EQ(readOggSeconds(dir / "s.ogg", s), c.ok) << c.what;
        if (c.ok) {
            EXPECT_DOUBLE_EQ(s, c.seconds) << c.what;
        }
    }
}
