#pragma once
// Files the game hands to the player on the desktop: the user's own folders
// (documents, pictures) and new files in them that never replace one there.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// The user's folder of that XDG name ("DOCUMENTS", "PICTURES") as
// user-dirs.dirs gives it ("$HOME/..." or an absolute path), else
// ~/fallback; empty when there is no home folder. The file is read, never
// run through a program.
std::filesystem::path userFolder(std::string_view xdgName, std::string_view fallback);

// The local date and time as a file name part, "20270102-104400", so files
// saved one after another sort by when they were made.
std::string fileTimestamp();

struct NewFile {
    std::filesystem::path file;  // empty when nothing was saved
    std::string error;           // why, in a few words
};

// Saves a new file in folder (made when missing) under base + extension, or
// base-2 + extension, -3, ... when taken: writePart fills a part file beside
// them, which then takes the first free name through a hard link, so no file
// there is ever replaced and none shows half written.
NewFile saveUnderFreeName(const std::filesystem::path& folder, const std::string& base, const std::string& extension,
                          const std::function<bool(const std::filesystem::path& part, std::string& error)>& writePart);

}  // namespace engine
