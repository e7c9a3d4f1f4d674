#pragma once
// What a careless or hostile user, or a full disk, does to the files the game reads and writes:
// things that are not plain files put where the game expects one, and writes that stop short.

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

enum class SpecialFile { Folder, Pipe, DeviceLink, HugeSparseFile };

struct SpecialFileCase {
    SpecialFile kind;
    const char* label;
};

inline constexpr SpecialFileCase kSpecialFiles[] = {
    {SpecialFile::Folder, "a folder"},
    {SpecialFile::Pipe, "a FIFO"},
    {SpecialFile::DeviceLink, "a link to /dev/zero"},
    {SpecialFile::HugeSparseFile, "a 3 GiB sparse file"},
};

// Replaces whatever is at `path` with the special file.
inline void makeSpecialFile(const std::string& path, SpecialFile kind) {
    std::filesystem::remove_all(path);
    switch (kind) {
    case SpecialFile::Folder:
        std::filesystem::create_directory(path);
        break;
    case SpecialFile::Pipe:
        ::mkfifo(path.c_str(), 0644);
        break;
    case SpecialFile::DeviceLink:
        std::filesystem::create_symlink("/dev/zero", path);
        break;
    case SpecialFile::HugeSparseFile:
        if (FILE* file = std::fopen(path.c_str(), "wb")) {
            [[maybe_unused]] const int ignored = ::ftruncate(fileno(file), 3LL << 30);
            std::fclose(file);
        }
        break;
    }
}

// While it lives, no file can grow beyond `bytes` (a write past it fails as on a full disk).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) : previousHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit small = saved_;
        small.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*previousHandler_)(int);
};

// The names in a folder, sorted.
inline std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}
