#include "engine/resources.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>

#include <sys/stat.h>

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

namespace {
// A picture drawn finer than the world needs says so in its name: "Lip_1@3x"
// holds three file pixels for each of the plain file's.
struct PictureFile {
    std::filesystem::path file;
    float pixelsPerUnit;
};
// The candidates are plain strings until one is chosen: a path splits
// itself into its parts each time one is made, and a scene asks for
// hundreds of sprites. `path` is a safe resource path (relative).
PictureFile pictureFile(const std::filesystem::path& root, const std::string& path) {
    const std::string& ext = mediaFormats().pictureExtension;
    std::string base = root.native();
    if (!base.empty() && base.back() != '/') base += '/';
    base += path;
    for (const char* finer : {"@3x", "@2x"}) {
        std::string file = base + finer + ext;
        struct stat st {};
        if (::stat(file.c_str(), &st) == 0) return {std::move(file), 100.0f * float(finer[1] - '0')};
    }
    return {base + ext, 100.0f};  // the plain file, also for one that is missing
}
}  // namespace

bool Resources::spriteExists(std::string_view path) const {
    std::error_code ec;
    return safeResourcePath(path) && std::filesystem::exists(pictureFile(root_, std::string(path)).file, ec);
}

const Sprite* Resources::sprite(std::string_view path) {
    std::string key(path);
    if (auto it = sprites_.find(key); it != sprites_.end()) return it->second.get();
    std::unique_ptr<Sprite> s;
    PictureFile picture = safeResourcePath(path) ? pictureFile(root_, key) : PictureFile{root_ / key, 100.0f};
    const auto& file = picture.file;
    int w = 0, h = 0;
    if (safeResourcePath(path) && mediaFormats().readPictureSize(file, w, h)) {
        s = std::make_unique<Sprite>();
        s->name = lastPart(path);
        s->path = key;
        s->file = std::move(picture.file);
        s->width = w;
        s->height = h;
        s->pixelsPerUnit = picture.pixelsPerUnit;
    } else {
        // A file still on its way to the page is asked for again later.
        if (pageFileComing(file.generic_string())) return nullptr;
        if (reportedMisses_.insert("sprite " + key).second)
            Log::write("resources: no sprite at '" + printable(key) + "'" +
                       (safeResourcePath(path) ? whyUnusable(file, "a picture") : ""));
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
        if (pageFileComing(file.generic_string())) return nullptr;
        if (reportedMisses_.insert("sound " + key).second)
            Log::write("resources: no sound at '" + printable(key) + "'" +
                       (safeResourcePath(path) ? whyUnusable(file, "a sound") : ""));
    }
    auto* raw = c.get();
    clips_.emplace(std::move(key), std::move(c));
    return raw;
}

}  // namespace engine
