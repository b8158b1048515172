/*
 * Reads and writes the remembered window size as two numbers in a small text file. Reading opens
 * the file without following a link, checks the open descriptor, reads a bounded number of bytes
 * and accepts two sides within range. Writing fills a temporary file next to the target and
 * renames it into place, so a reader sees the old content or the new, not half of one. Failures
 * are logged and returned, not thrown.
 */
#include "engine/sdl/window_size_file.h"

#include <cerrno>
#include <cstring>
#include <sstream>
#include <string>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/log.h"

namespace engine::sdl {

namespace {

constexpr int kSmallestSide = 90, kLargestSide = 16384;
// "16384 16384\n" and then some: anything longer is no size file of ours.
constexpr std::size_t kLargestFile = 64;

std::string shown(const std::filesystem::path& file) { return printable(file.string()); }

void refuse(const std::filesystem::path& file, const std::string& what) {
    Log::write("window: " + shown(file) + " " + what + ", not a window size; opening at the default size");
}

const char* kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "is a folder";
    if (S_ISFIFO(mode)) return "is a named pipe";
    if (S_ISSOCK(mode)) return "is a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "is a device node";
    return "is not a plain file";
}

// Closes its descriptor on every way out of a scope; -1 means there is nothing to close.
struct Fd {
    int fd;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

std::optional<WindowSize> readWindowSize(const std::filesystem::path& file) {
    if (file.empty()) return std::nullopt;
    // O_NOFOLLOW makes a link fail with ELOOP, and O_NONBLOCK lets the open of a pipe return at
    // once instead of waiting for a writer.
    Fd in{::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
    if (in.fd < 0) {
        if (errno == ELOOP) refuse(file, "is a symbolic link");
        else if (errno != ENOENT) refuse(file, std::string("cannot be read (") + std::strerror(errno) + ")");
        return std::nullopt;
    }
    struct stat st {};
    // Asked of the open descriptor, not the path, so what is checked is what gets read even if the
    // name is replaced meanwhile.
    if (fstat(in.fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        refuse(file, kindOf(st.st_mode));
        return std::nullopt;
    }
    if (static_cast<std::size_t>(st.st_size) > kLargestFile) {
        refuse(file, "holds " + std::to_string(st.st_size) + " bytes");
        return std::nullopt;
    }
    char bytes[kLargestFile];
    std::size_t got = 0;
    // One read may return less than asked for, so this repeats until the end of the file, an error
    // or a full buffer.
    for (ssize_t n = 0; got < sizeof bytes; got += static_cast<std::size_t>(n))
        if ((n = ::read(in.fd, bytes + got, sizeof bytes - got)) <= 0) break;
    std::istringstream text(std::string(bytes, got));
    long long w = 0, h = 0;
    // Numbers too large for long long fail the extraction, and the range check comes before the
    // narrowing to int. "1080 1920" passes; "80 1920" does not, as 80 is below the smallest side.
    if (!(text >> w >> h) || w < kSmallestSide || h < kSmallestSide || w > kLargestSide || h > kLargestSide) {
        if (got > 0) refuse(file, "holds \"" + printable(std::string(bytes, got), 40) + "\"");
        return std::nullopt;
    }
    return WindowSize{static_cast<int>(w), static_cast<int>(h)};
}

bool writeWindowSize(const std::filesystem::path& file, WindowSize size) {
    if (file.empty()) return false;
    // The same folder as the target, because rename() cannot move a file across file systems.
    const std::filesystem::path temporary = std::filesystem::path(file) += ".tmp-" + std::to_string(::getpid());
    const std::string text = std::to_string(size.first) + " " + std::to_string(size.second) + "\n";
    bool written = false;
    ::unlink(temporary.c_str());  // left by a run that died with this process id
    {
        Fd out{::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0644)};
        written = out.fd >= 0 && ::write(out.fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
        // close() can report a late write error, so it counts as part of writing. The exchange
        // leaves -1 behind, so the destructor does not close the descriptor a second time.
        if (out.fd >= 0 && ::close(std::exchange(out.fd, -1)) != 0) written = false;
    }
    // rename() puts the new file in place of whatever name is there, a link
    // included, and leaves what a link pointed at alone.
    if (written && ::rename(temporary.c_str(), file.c_str()) == 0) return true;
    // Saved first, since unlink() may overwrite errno.
    const int error = errno;
    ::unlink(temporary.c_str());
    Log::write("window: cannot remember the window size in " + shown(file) + " (" + std::strerror(error) + ")");
    return false;
}

}  // namespace engine::sdl
