/*
 * Handles the preferences database as a file among others, before its contents matter. holdStore()
 * takes an advisory lock that keeps a second process out, moveAside() renames a damaged store with
 * its companions, and oddCompanionOf() and nonFileAt() name things that are not plain files. The
 * type checks tell a link from its target by choosing between symlink_status() and status().
 * Results are returned as values or text, and only moveAside() writes to the log.
 */
#include "engine/sqlite_store_files.h"

#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/sqlite_store_layout.h"
#include "engine/user_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace engine::sqlite_store {
namespace fs = std::filesystem;

// Companions go first: a stale -wal left beside the fresh database would be
// read into it.
bool moveAside(const fs::path& path, const std::string& reason) {
    std::error_code ec;
    fs::path aside = withSuffix(path, ".corrupt-" + fileTimestamp());
    // symlink_status() also counts a dangling link as a taken name. If the plain ".corrupt-" name
    // is taken, "-2" is tried next, then "-3".
    for (int n = 2; fs::symlink_status(aside, ec).type() != fs::file_type::not_found; ++n)
        aside = withSuffix(path, ".corrupt-" + fileTimestamp() + "-" + std::to_string(n));

    std::string companions;
    for (const char* suffix : kCompanionSuffixes) {
        fs::path companion = withSuffix(path, suffix);
        if (fs::symlink_status(companion, ec).type() == fs::file_type::not_found) continue;
        // The companion keeps its suffix behind the new name, so the moved database and its log
        // still belong together for SQLite.
        fs::rename(companion, withSuffix(aside, suffix), ec);
        if (ec) {
            Log::write("prefs: " + shown(path) + " is not a usable preferences database (" + reason + ") and " +
                       shown(companion) + " could not be moved aside (" + ec.message() +
                       "); preferences will not be saved this run");
            // The database itself has not moved yet at this point; companions renamed in earlier
            // rounds stay under their new names.
            return false;
        }
        // Builds the log text piece by piece: the first suffix opens the bracket, later ones
        // follow a comma, and " files)" closes it after the loop.
        companions += companions.empty() ? " (and its " : ", ";
        companions += suffix;
    }
    fs::rename(path, aside, ec);
    if (ec) {
        Log::write("prefs: " + shown(path) + " is not a usable preferences database (" + reason +
                   ") and could not be moved aside (" + ec.message() + "); preferences will not be saved this run");
        return false;
    }
    if (!companions.empty()) companions += " files)";
    Log::write("prefs: " + shown(path) + " is not a usable preferences database (" + reason + "); moved it to " +
               shown(aside) + companions + "; starting fresh");
    return true;
}

// The lock belongs to the returned descriptor, so the caller must keep it open for as long as the
// hold should last; closing it, or the end of the process, lets go. Without `create`, a missing
// file gives -1 and is not made.
int holdStore(const fs::path& path, bool create, bool& held) {
    held = false;
    const int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    int fd = create ? ::open(path.c_str(), flags | O_CREAT | O_EXCL | O_NOFOLLOW, 0644) : -1;
    // Another process made it first (two starting at once): hold what it made.
    if (fd < 0 && (!create || errno == EEXIST)) fd = ::open(path.c_str(), flags);
    if (fd < 0) return -1;
    struct stat st {};
    // O_NONBLOCK above lets the open of a pipe return, and this check then turns away whatever is
    // not a regular file.
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Only a lock held elsewhere sets `held`; other flock() failures return -1 with it false.
        // errno is read before close() can change it.
        held = errno == EWOULDBLOCK;
        ::close(fd);
        return -1;
    }
    return fd;
}

namespace {

// Empty for a regular file, which callers take as nothing to report. "a link to nothing" fits
// not_found because nonFileAt() has already ruled out a missing name.
std::string whatIs(fs::file_type type) {
    switch (type) {
        case fs::file_type::regular:
            return {};
        case fs::file_type::directory:
            return "a folder";
        case fs::file_type::block:
        case fs::file_type::character:
            return "a device node";
        case fs::file_type::fifo:
            return "a named pipe";
        case fs::file_type::socket:
            return "a socket";
        case fs::file_type::symlink:
            return "a symbolic link";
        case fs::file_type::not_found:
            return "a link to nothing";
        default:
            return "not a regular file";
    }
}

}  // namespace

std::string oddCompanionOf(const fs::path& path) {
    for (const char* suffix : kCompanionSuffixes) {
        std::error_code ec;
        const fs::path companion = withSuffix(path, suffix);
        const fs::file_type type = fs::symlink_status(companion, ec).type();
        // The link itself is judged, not its target, so even a link to a regular file is reported.
        // A companion whose type cannot be determined is reported as well.
        if (type != fs::file_type::not_found && type != fs::file_type::regular)
            return shown(companion) + " is " + whatIs(type);
    }
    return {};
}

}  // namespace engine::sqlite_store

namespace engine {

std::string nonFileAt(const std::filesystem::path& path) {
    std::error_code ec;
    if (std::filesystem::symlink_status(path, ec).type() == std::filesystem::file_type::not_found) return {};
    // status() follows links here, so a link to a regular file gives "", and a link to a folder
    // gives "a folder".
    return sqlite_store::whatIs(std::filesystem::status(path, ec).type());
}

}  // namespace engine
