#pragma once
// Files between the player and the page: in the web build a file the game
// hands over becomes a download, and a file the player picks (the browser's
// file picker, an <input type=file>) arrives on the page's file system. Off
// the web both say they cannot, and the desktop uses its folders instead.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Whether this build hands files over as downloads and picks them by a file
// picker (the web build).
bool pageTransfers();

// The browser downloads bytes as a file of that name. False off the web.
bool offerDownload(const std::string& name, std::string_view bytes);

// Opens the browser's file picker for files of that kind (".json"); the
// file the player picks arrives later, see takePickedFile, cut one byte past
// `largest` (so a larger one is known as such without all of it in memory).
// False off the web.
bool pickFile(const std::string& accept, std::size_t largest);

// The picked file, once: where it lies on the page's file system and the
// name the player's file had. Nothing until one has arrived.
struct PickedFile {
    std::filesystem::path path;
    std::string name;
};
std::optional<PickedFile> takePickedFile();
// Where the page's glue puts a picked file, and tells the game it is there.
inline constexpr const char* kPickedFilePath = "/picked/file";
void filePicked(std::string name);

}  // namespace engine
