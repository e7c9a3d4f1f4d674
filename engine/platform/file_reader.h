#pragma once
// Reading the files the game opens (content, settings): a regular file only, never a folder, a
// pipe or a device (which could crash the reader, block it for ever or never end), and never
// larger than its kind of file may be, so a huge or sparse file cannot exhaust memory.

#include <cstddef>
#include <optional>
#include <string>

struct SDL_RWops;

namespace ze {

// The kinds of files the game reads. Each limit fits the largest real file of its kind many
// times over.
enum class FileKind { Picture, Sound, Font, Skeleton, Atlas, Particle, Mesh, Settings };

std::size_t maxFileBytes(FileKind kind);

// Why a file could not be read.
struct FileError {
    bool missing = false; // there is no such file
    std::string text;     // what is wrong, naming the file: "\"x.png\" is a folder, not a file"
};

// The whole file, or nullopt with the reason in `error`.
std::optional<std::string> readRegularFile(const std::string& path, FileKind kind, FileError& error);
// The file as a stream for SDL's loaders, on the descriptor that was checked; nullptr with the
// reason in `error`. The caller closes it.
SDL_RWops* openRegularFileStream(const std::string& path, FileKind kind, FileError& error);

} // namespace ze
