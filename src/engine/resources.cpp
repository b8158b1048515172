#include "engine/resources.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>

#include "engine/log.h"
#include "engine/page_files.h"

namespace engine {

namespace {
std::string lastPart(std::string_view path) {
    auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}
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

Resources::Resources(std::filesystem::path artRoot) : root_(std::move(artRoot)) {}

bool Resources::spriteExists(std::string_view path) const {
    std::error_code ec;
    return safeResourcePath(path) &&
           std::filesystem::exists(root_ / (std::string(path) + mediaFormats().pictureExtension), ec);
}

const Sprite* Resources::sprite(std::string_view path) {
    std::string key(path);
    if (auto it = sprites_.find(key); it != sprites_.end()) return it->second.get();
    std::unique_ptr<Sprite> s;
    auto file = root_ / (key + mediaFormats().pictureExtension);
    int w = 0, h = 0;
    if (safeResourcePath(path) && mediaFormats().readPictureSize(file, w, h)) {
        s = std::make_unique<Sprite>();
        s->name = lastPart(path);
        s->path = key;
        s->file = file;
        s->width = w;
        s->height = h;
    } else {
        if (reportedMisses_.insert("sprite " + key).second)
            Log::write("resources: no sprite at '" + printable(key) + "'" +
                       (safeResourcePath(path) ? whyUnusable(file, "a picture") : ""));
        if (!pageFilesComplete()) return nullptr;  // it may still be on its way to the page
    }
    auto* raw = s.get();
    sprites_.emplace(std::move(key), std::move(s));  // a miss is cached too
    return raw;
}

const AudioClip* Resources::clip(std::string_view path) {
    std::string key(path);
    if (auto it = clips_.find(key); it != clips_.end()) return it->second.get();
    std::unique_ptr<AudioClip> c;
    auto file = root_ / (key + mediaFormats().soundExtension);
    double seconds = 0;
    if (safeResourcePath(path) && mediaFormats().readSoundSeconds(file, seconds)) {
        c = std::make_unique<AudioClip>();
        c->name = lastPart(path);
        c->path = key;
        c->file = file;
        c->seconds = seconds;
    } else {
        if (reportedMisses_.insert("sound " + key).second)
            Log::write("resources: no sound at '" + printable(key) + "'" +
                       (safeResourcePath(path) ? whyUnusable(file, "a sound") : ""));
        if (!pageFilesComplete()) return nullptr;
    }
    auto* raw = c.get();
    clips_.emplace(std::move(key), std::move(c));
    return raw;
}

}  // namespace engine
