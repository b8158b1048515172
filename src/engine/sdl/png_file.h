#pragma once
// Screenshots written whole or not at all: the picture goes to a new file
// beside the target and is renamed into place only once every byte is
// written, so a full disk leaves no cut PNG under the name. A target that is
// no plain file (a named pipe that would block, a folder, a device) is left
// alone.
#include <SDL.h>

#include <filesystem>
#include <string>

namespace engine::sdl {

// False, with the reason in `error`, when the file was not written.
bool writePngWhole(SDL_Surface* surface, const std::filesystem::path& file, std::string& error);

}  // namespace engine::sdl
