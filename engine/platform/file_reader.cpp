#include "engine/platform/file_reader.h"

#include <SDL_rwops.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ze {
namespace {

constexpr std::size_t kMiB = 1024 * 1024;

std::string quoted(const std::string& path) {
    return "\"" + path + "\"";
}

std::string describe(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder, not a file";
    if (S_ISFIFO(mode)) return "a pipe, not a file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device, not a file";
    if (S_ISSOCK(mode)) return "a socket, not a file";
    return "not a regular file";
}

std::string tooLarge(FileKind kind) {
    const std::size_t limit = maxFileBytes(kind);
    return limit % kMiB == 0 ? "larger than " + std::to_string(limit / kMiB) + " MiB"
                             : "larger than " + std::to_string(limit) + " bytes";
}

// A descriptor open for reading on a regular file of at most the kind's size, or -1. The open
// does not block on a pipe (O_NONBLOCK); blocking reads come back once the file is known to be
// regular.
int openChecked(const std::string& path, FileKind kind, FileError& error) {
    error = {};
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        const int code = errno;
        error.missing = code == ENOENT;
        error.text = quoted(path) + (error.missing ? " is missing" : std::string(": ") + std::strerror(code));
        return -1;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        error.text = quoted(path) + ": " + std::strerror(errno);
    else if (!S_ISREG(info.st_mode))
        error.text = quoted(path) + " is " + describe(info.st_mode);
    else if (static_cast<unsigned long long>(info.st_size) > maxFileBytes(kind))
        error.text = quoted(path) + " is " + tooLarge(kind);
    else if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)
        error.text = quoted(path) + ": " + std::strerror(errno);
    else
        return fd;
    ::close(fd);
    return -1;
}

} // namespace

std::size_t maxFileBytes(FileKind kind) {
    switch (kind) {
    case FileKind::Picture:
        return 64 * kMiB; // pictures are at most 0.2 MB
    case FileKind::Sound:
        return 64 * kMiB; // the music is 0.6 MB
    case FileKind::Font:
        return 32 * kMiB; // the font is 0.7 MB
    case FileKind::Skeleton:
        return 16 * kMiB; // skeletons are at most 14 kB
    case FileKind::Atlas:
        return 1 * kMiB; // atlases are at most 0.5 kB
    case FileKind::Particle:
        return 1 * kMiB; // particle files are at most 7 kB
    case FileKind::Mesh:
        return 1 * kMiB; // meshes are at most 0.6 kB
    case FileKind::Settings:
        return 1 * kMiB; // a few hundred bytes
    }
    return 0;
}

std::optional<std::string> readRegularFile(const std::string& path, FileKind kind, FileError& error) {
    const int fd = openChecked(path, kind, error);
    if (fd < 0) return std::nullopt;
    // Read to the end but never past the limit: the file may grow while it is read.
    const std::size_t limit = maxFileBytes(kind);
    std::string bytes;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) error.text = quoted(path) + ": " + std::strerror(errno);
        if (got <= 0) break;
        if (bytes.size() + static_cast<std::size_t>(got) > limit) {
            error.text = quoted(path) + " is " + tooLarge(kind);
            break;
        }
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    if (!error.text.empty()) return std::nullopt;
    return bytes;
}

SDL_RWops* openRegularFileStream(const std::string& path, FileKind kind, FileError& error) {
    const int fd = openChecked(path, kind, error);
    if (fd < 0) return nullptr;
    FILE* file = ::fdopen(fd, "rb");
    if (!file) {
        error.text = quoted(path) + ": " + std::strerror(errno);
        ::close(fd);
        return nullptr;
    }
    SDL_RWops* stream = SDL_RWFromFP(file, SDL_TRUE);
    if (!stream) {
        error.text = quoted(path) + ": " + SDL_GetError();
        std::fclose(file);
    }
    return stream;
}

} // namespace ze
