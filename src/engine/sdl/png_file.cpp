/*
 * Encodes a surface as PNG into a temporary file and moves it over the target only after encoding,
 * flushing and closing have all succeeded; a failure once the temporary is open removes it and
 * leaves the reason in the caller's string.
 */
#include "engine/sdl/png_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/sdl/image_library.h"

namespace engine::sdl {

bool writePngWhole(SDL_Surface* surface, const std::filesystem::path& file, std::string& error) {
    const ImageLibrary* image = imageLibrary(error);
    if (!image) return false;
    // lstat looks at a link itself, so a link is refused rather than replaced by the rename; a
    // missing target fails here and passes.
    struct stat st {};
    if (::lstat(file.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        error = S_ISFIFO(st.st_mode)  ? "it is a named pipe, not a file"
                : S_ISDIR(st.st_mode) ? "it is a folder"
                : S_ISLNK(st.st_mode) ? "it is a symbolic link"
                                      : "it is not a plain file";
        return false;
    }
    // Staying in the target's folder keeps the rename within one file system; the process id keeps
    // two processes off one name.
    const std::filesystem::path temporary = std::filesystem::path(file) += ".part-" + std::to_string(::getpid());
    ::unlink(temporary.c_str());
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    std::FILE* out = ::fdopen(fd, "wb");
    if (!out) {
        error = std::strerror(errno);
        ::close(fd);
        ::unlink(temporary.c_str());
        return false;
    }
    // SDL_FALSE leaves the stream open when SavePNG_RW frees the wrapper, so the flush and close
    // below can still report errors.
    SDL_RWops* rw = SDL_RWFromFP(out, SDL_FALSE);
    bool written = rw && image->SavePNG_RW(surface, rw, 1) == 0;
    if (!written) error = SDL_GetError();
    if (std::fflush(out) != 0 || std::ferror(out)) {
        if (written) error = std::strerror(errno);
        written = false;
    }
    if (std::fclose(out) != 0 && written) {
        error = std::strerror(errno);
        written = false;
    }
    if (written && ::rename(temporary.c_str(), file.c_str()) != 0) {
        error = std::strerror(errno);
        written = false;
    }
    if (!written) ::unlink(temporary.c_str());
    return written;
}

}  // namespace engine::sdl
