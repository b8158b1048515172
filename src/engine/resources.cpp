#include "engine/resources.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>

#include "engine/log.h"

namespace engine {

namespace {
std::string lastPart(std::string_view path) {
    auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}
uint32_t be32(const unsigned char* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}
uint32_t le32(const unsigned char* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
uint16_t le16(const unsigned char* p) { return uint16_t(p[0] | (p[1] << 8)); }
// The end of the log line of a resource that cannot be used: nothing when the
// pack simply has no such file, else the file and why it cannot be read.
std::string whyUnusable(const std::filesystem::path& file, const char* kind) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec) && !ec) return "";
    const std::string shown = printable(file.generic_string());
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(file.c_str(), "rb"), std::fclose);
    if (!in) return " (" + shown + ": " + std::strerror(errno) + ")";
    return " (" + shown + ": not " + kind + ")";
}
// Resource paths are our own names; refuse anything that could leave the art root.
bool safeResourcePath(std::string_view path) {
    return !path.empty() && path.front() != '/' && path.find("..") == std::string_view::npos &&
           path.find('\\') == std::string_view::npos;
}
}  // namespace

bool readPngSize(const std::filesystem::path& file, int& width, int& height) {
    // Unbuffered: the 24 bytes of the header are all that is read of the file
    // (a scene names hundreds of sprites).
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(file.c_str(), "rb"), std::fclose);
    if (!in || std::setvbuf(in.get(), nullptr, _IONBF, 0) != 0) return false;
    std::array<unsigned char, 24> head{};
    if (std::fread(head.data(), 1, head.size(), in.get()) != head.size()) return false;
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (std::memcmp(head.data(), sig, 8) != 0 || std::memcmp(head.data() + 12, "IHDR", 4) != 0) return false;
    width = static_cast<int>(be32(head.data() + 16));
    height = static_cast<int>(be32(head.data() + 20));
    return width > 0 && height > 0 && width < 100000 && height < 100000;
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

Resources::Resources(std::filesystem::path artRoot) : root_(std::move(artRoot)) {}

bool Resources::spriteExists(std::string_view path) const {
    std::error_code ec;
    return safeResourcePath(path) && std::filesystem::exists(root_ / (std::string(path) + ".png"), ec);
}

const Sprite* Resources::sprite(std::string_view path) {
    std::string key(path);
    if (auto it = sprites_.find(key); it != sprites_.end()) return it->second.get();
    std::unique_ptr<Sprite> s;
    auto file = root_ / (key + ".png");
    int w = 0, h = 0;
    if (safeResourcePath(path) && readPngSize(file, w, h)) {
        s = std::make_unique<Sprite>();
        s->name = lastPart(path);
        s->path = key;
        s->file = file;
        s->width = w;
        s->height = h;
    } else {
        Log::write("resources: no sprite at '" + printable(key) + "'" + (safeResourcePath(path) ? whyUnusable(file, "a PNG picture") : ""));
    }
    auto* raw = s.get();
    sprites_.emplace(std::move(key), std::move(s));  // a miss is cached too: one log line
    return raw;
}

const AudioClip* Resources::clip(std::string_view path) {
    std::string key(path);
    if (auto it = clips_.find(key); it != clips_.end()) return it->second.get();
    std::unique_ptr<AudioClip> c;
    auto file = root_ / (key + ".wav");
    double seconds = 0;
    if (safeResourcePath(path) && readWavSeconds(file, seconds)) {
        c = std::make_unique<AudioClip>();
        c->name = lastPart(path);
        c->path = key;
        c->file = file;
        c->seconds = seconds;
    } else {
        Log::write("resources: no sound at '" + printable(key) + "'" + (safeResourcePath(path) ? whyUnusable(file, "a WAV sound") : ""));
    }
    auto* raw = c.get();
    clips_.emplace(std::move(key), std::move(c));
    return raw;
}

}  // namespace engine
