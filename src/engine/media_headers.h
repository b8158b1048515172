#pragma once
// What the headers of picture and sound files say (a picture's size, a
// sound's length) without decoding them, and which kinds this build reads.
#include <filesystem>

namespace engine {

bool readPngSize(const std::filesystem::path& file, int& width, int& height);
// Lossy (VP8), lossless (VP8L) and extended (VP8X, e.g. with alpha) WebP.
bool readWebpSize(const std::filesystem::path& file, int& width, int& height);
// The duration of a PCM WAV file.
bool readWavSeconds(const std::filesystem::path& file, double& seconds);
// The duration of an Ogg Vorbis file.
bool readOggSeconds(const std::filesystem::path& file, double& seconds);

// The file kinds a resource path is looked up with in this build.
struct MediaFormats {
    const char* pictureExtension;
    bool (*readPictureSize)(const std::filesystem::path&, int&, int&);
    const char* soundExtension;
    bool (*readSoundSeconds)(const std::filesystem::path&, double&);
};
const MediaFormats& mediaFormats();

}  // namespace engine
