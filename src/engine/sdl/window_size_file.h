#pragma once
// The size the window last had as a normal window, kept as "W H" in a small
// text file beside the stored preferences. The file is outside input: it is
// read only when it is a plain file (never through a link, never a pipe that
// could hang the start), a few bytes at most, and written whole or not at
// all (a temporary file renamed over it), so a link there is replaced, never
// followed.
#include <filesystem>
#include <optional>
#include <utility>

namespace engine::sdl {

using WindowSize = std::pair<int, int>;

// Nothing when the file is missing or holds no size a window can have; one
// log line says why when something is there that is not a size file.
std::optional<WindowSize> readWindowSize(const std::filesystem::path& file);
// False, with one log line, when the size could not be kept.
bool writeWindowSize(const std::filesystem::path& file, WindowSize size);

}  // namespace engine::sdl
