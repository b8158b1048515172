#pragma once
// Sprites and sound clips by resource path without extension
// ("ShoesFolder/Shoes_7"), loaded from the art root and cached. A missing
// resource gives nullptr and one log line.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "engine/media_headers.h"

namespace engine {

struct Sprite {
    std::string name;  // the last path part
    std::string path;  // resource path
    std::filesystem::path file;
    int width = 0;  // pixels
    int height = 0;
    float pixelsPerUnit = 100;
    // Size in world units, for world sprites.
    float worldWidth() const { return width / pixelsPerUnit; }
    float worldHeight() const { return height / pixelsPerUnit; }
};

struct AudioClip {
    std::string name;
    std::string path;
    std::filesystem::path file;
    double seconds = 0;
};

class Resources {
public:
    explicit Resources(std::filesystem::path artRoot);
    const Sprite* sprite(std::string_view path);
    const AudioClip* clip(std::string_view path);
    bool spriteExists(std::string_view path) const;
    const std::filesystem::path& root() const { return root_; }

private:
    std::filesystem::path root_;
    std::unordered_map<std::string, std::unique_ptr<Sprite>> sprites_;
    std::unordered_map<std::string, std::unique_ptr<AudioClip>> clips_;
    std::unordered_set<std::string> reportedMisses_;  // one log line each
};

}  // namespace engine
