#include "engine/media_headers.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>

namespace engine {

namespace {
uint32_t be32(const unsigned char* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}
uint32_t le32(const unsigned char* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
uint32_t le24(const unsigned char* p) { return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16); }
uint16_t le16(const unsigned char* p) { return uint16_t(p[0] | (p[1] << 8)); }

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;
File openUnbuffered(const std::filesystem::path& file) {
    File in(std::fopen(file.c_str(), "rb"), std::fclose);
    if (in && std::setvbuf(in.get(), nullptr, _IONBF, 0) != 0) in.reset();
    return in;
}
bool plausibleSize(int width, int height) { return width > 0 && height > 0 && width < 100000 && height < 100000; }
}  // namespace

bool readPngSize(const std::filesystem::path& file, int& width, int& height) {
    // Unbuffered: the 24 bytes of the header are all that is read of the file
    // (a scene names hundreds of sprites).
    File in = openUnbuffered(file);
    std::array<unsigned char, 24> head{};
    if (!in || std::fread(head.data(), 1, head.size(), in.get()) != head.size()) return false;
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (std::memcmp(head.data(), sig, 8) != 0 || std::memcmp(head.data() + 12, "IHDR", 4) != 0) return false;
    width = static_cast<int>(be32(head.data() + 16));
    height = static_cast<int>(be32(head.data() + 20));
    return plausibleSize(width, height);
}

bool readWavSeconds(const std::filesystem::path& file, double& seconds) {
    std::ifstream in(file, std::ios::binary);
    unsigned char riff[12];
    if (!in.read(reinterpret_cast<char*>(riff), 12) || std::memcmp(riff, "RIFF", 4) || std::memcmp(riff + 8, "WAVE", 4))
        return false;
    uint32_t byteRate = 0;
    unsigned char chunk[8];
    while (in.read(reinterpret_cast<char*>(chunk), 8)) {
        uint32_t size = le32(chunk + 4);
        if (!std::memcmp(chunk, "fmt ", 4)) {
            unsigned char fmt[16];
            if (size < 16 || !in.read(reinterpret_cast<char*>(fmt), 16)) return false;
            byteRate = le32(fmt + 8);
            (void)le16(fmt);
            in.seekg(size - 16 + (size & 1), std::ios::cur);
        } else if (!std::memcmp(chunk, "data", 4)) {
            if (byteRate == 0) return false;
            seconds = double(size) / byteRate;
            return true;
        } else {
            in.seekg(size + (size & 1), std::ios::cur);
        }
    }
    return false;
}

bool readWebpSize(const std::filesystem::path& file, int& width, int& height) {
    // The RIFF header, the first chunk's header and the 10 bytes of it that
    // hold the size, whichever of the three kinds of WebP the file is.
    File in = openUnbuffered(file);
    std::array<unsigned char, 30> head{};
    if (!in || std::fread(head.data(), 1, head.size(), in.get()) != head.size()) return false;
    if (std::memcmp(head.data(), "RIFF", 4) != 0 || std::memcmp(head.data() + 8, "WEBP", 4) != 0) return false;
    const unsigned char* chunk = head.data() + 12;
    const unsigned char* body = chunk + 8;
    if (std::memcmp(chunk, "VP8X", 4) == 0) {
        width = static_cast<int>(le24(body + 4) + 1);
        height = static_cast<int>(le24(body + 7) + 1);
    } else if (std::memcmp(chunk, "VP8L", 4) == 0) {
        if (body[0] != 0x2f) return false;
        const uint32_t bits = le32(body + 1);
        width = static_cast<int>((bits & 0x3fff) + 1);
        height = static_cast<int>(((bits >> 14) & 0x3fff) + 1);
    } else if (std::memcmp(chunk, "VP8 ", 4) == 0) {
        if (body[3] != 0x9d || body[4] != 0x01 || body[5] != 0x2a) return false;
        width = le16(body + 6) & 0x3fff;
        height = le16(body + 8) & 0x3fff;
    } else {
        return false;
    }
    return plausibleSize(width, height);
}

bool readOggSeconds(const std::filesystem::path& file, double& seconds) {
    // The sample rate is in the first page's identification header; the
    // length is the last page's granule position (samples so far). Only the
    // head and the last 64 KiB are read, whatever the file's size.
    std::ifstream in(file, std::ios::binary);
    std::array<unsigned char, 58> head{};
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return false;
    if (std::memcmp(head.data(), "OggS", 4) != 0 || head[26] != 1) return false;  // one segment: the id packet
    const unsigned char* id = head.data() + 28;
    if (id[0] != 1 || std::memcmp(id + 1, "vorbis", 6) != 0) return false;
    const uint32_t rate = le32(id + 12);
    if (rate == 0 || rate > 384000) return false;

    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    constexpr std::streamoff kTail = 65536;
    const std::streamoff from = size > kTail ? size - kTail : 0;
    std::string tail(static_cast<std::size_t>(size - from), '\0');
    in.seekg(from);
    if (!in.read(tail.data(), static_cast<std::streamsize>(tail.size()))) return false;
    for (std::size_t at = tail.rfind("OggS"); at != std::string::npos;
         at = at ? tail.rfind("OggS", at - 1) : std::string::npos) {
        if (at + 14 > tail.size()) continue;
        const auto* page = reinterpret_cast<const unsigned char*>(tail.data() + at);
        const uint64_t granule = uint64_t(le32(page + 6)) | (uint64_t(le32(page + 10)) << 32);
        if (granule == ~uint64_t(0)) continue;  // a page on which no packet ends
        seconds = double(granule) / rate;
        return true;
    }
    return false;
}

const MediaFormats& mediaFormats() {
#ifdef __EMSCRIPTEN__
    // The page gets its pictures as WebP and its sounds as Ogg Vorbis, a
    // quarter of the bytes; the desktop keeps the pack's own files.
    static const MediaFormats formats{".webp", readWebpSize, ".ogg", readOggSeconds};
#else
    static const MediaFormats formats{".png", readPngSize, ".wav", readWavSeconds};
#endif
    return formats;
}

}  // namespace engine
