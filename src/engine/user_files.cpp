/*
 * Finds one of the user's folders and saves new files without replacing any already there.
 * userFolder looks the folder up in user-dirs.dirs and otherwise uses a fallback under the home
 * folder. saveUnderFreeName lets the caller write a .part file, then gives the finished file its
 * final name by a hard link, or by an exclusive copy where links do not work. Both ways report
 * through errno, which decides whether the next numbered name is tried.
 */
#include "engine/user_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

fs::path userFolder(std::string_view xdgName, std::string_view fallback) {
    const char* home = std::getenv("HOME");
    // The empty path means there is no home folder; saveUnderFreeName turns it into an error.
    if (!home || !*home) return {};
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const fs::path dirs = (config && *config ? fs::path(config) : fs::path(home) / ".config") / "user-dirs.dirs";
    std::error_code ec;
    constexpr std::uintmax_t kLargestDirsFile = 64 * 1024;
    // If the size cannot be read, file_size gives the largest possible value, so the file is
    // skipped.
    if (fs::is_regular_file(dirs, ec) && fs::file_size(dirs, ec) <= kLargestDirsFile) {
        std::ifstream in(dirs);
        const std::string key = "XDG_" + std::string(xdgName) + "_DIR=\"";
        std::string line;
        while (std::getline(in, line)) {
            if (!line.starts_with(key) || line.back() != '"') continue;
            const std::string value = line.substr(key.size(), line.size() - key.size() - 1);
            // Dropping six characters removes the slash as well, because joining an absolute path
            // would discard home. A value of neither form is passed over and the search goes on.
            if (value.starts_with("$HOME/")) return fs::path(home) / value.substr(6);
            if (value.starts_with("/")) return value;
        }
    }
    return fs::path(home) / fallback;
}

namespace {

// On a file system without hard links (the page's): the part's bytes copied
// into a file made only under a free name.
bool copyUnderNewName(const fs::path& part, const fs::path& file) {
    const int in = ::open(part.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return false;
    // O_EXCL makes a taken name fail with EEXIST, which sends the caller on to the next number.
    const int out = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (out < 0) {
        // Closing may change errno, and the caller chooses its next move by it.
        const int why = errno;
        ::close(in);
        errno = why;
        return false;
    }
    char buffer[64 * 1024];
    bool whole = true;
    for (ssize_t n; whole && (n = ::read(in, buffer, sizeof buffer)) != 0;) {
        whole = n > 0;
        // A write may take only part of the buffer: if 40000 of 65536 bytes go out, the next round
        // sends the other 25536.
        for (ssize_t put = 0; whole && put < n;) {
            const ssize_t w = ::write(out, buffer + put, static_cast<std::size_t>(n - put));
            whole = w > 0;
            put += w > 0 ? w : 0;
        }
    }
    whole = whole && ::fsync(out) == 0;
    ::close(in);
    ::close(out);
    if (!whole) {
        ::unlink(file.c_str());
        // Set after the unlink, which may change errno itself; EIO makes the caller stop instead
        // of trying another name.
        errno = EIO;
    }
    return whole;
}

bool noHardLinks(int error) { return error == EPERM || error == ENOSYS || error == ENOTSUP || error == EMLINK; }

}  // namespace

std::string fileTimestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

NewFile saveUnderFreeName(const fs::path& folder, const std::string& base, const std::string& extension,
                          const std::function<bool(const fs::path& part, std::string& error)>& writePart) {
    NewFile saved;
    if (folder.empty()) {
        saved.error = "no folder to save in (no home folder)";
        return saved;
    }
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        saved.error = ec.message();
        return saved;
    }
    // The part lies in the target folder because a hard link cannot cross file systems.
    const fs::path part = folder / (base + extension + ".part");
    ::unlink(part.c_str());  // one left by a run that stopped midway
    if (!writePart(part, saved.error)) {
        ::unlink(part.c_str());
        return saved;
    }
    constexpr int kMostTries = 1000;
    for (int n = 1; n <= kMostTries; ++n) {
        // Base "shot" with ".png" gives shot.png, then shot-2.png, up to shot-1000.png.
        const fs::path file = folder / (base + (n == 1 ? std::string() : "-" + std::to_string(n)) + extension);
        const bool made =
            ::link(part.c_str(), file.c_str()) == 0 || (noHardLinks(errno) && copyUnderNewName(part, file));
        if (made) {
            ::unlink(part.c_str());
            saved.file = file;
            return saved;
        }
        // Only a taken name is worth another try.
        if (errno != EEXIST) break;
    }
    // The message is made before the unlink below can change errno.
    saved.error = errno == EEXIST ? "too many files of that name" : std::strerror(errno);
    ::unlink(part.c_str());
    return saved;
}

}  // namespace engine
