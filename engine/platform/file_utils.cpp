/*
 * Keeps the content and writable folders in one process-wide record, turns resource names into
 * paths and replaces files as a whole. Lookups read the content folder at call time, so
 * setContentDir affects later calls and not paths already handed out. resolveBeside works on the
 * text of normalised paths and doesn't ask whether the file exists. Writing is a chain of steps
 * where the first failure skips the rest, except closing and removing the temporary file.
 */
#include "engine/platform/file_utils.h"

#include "engine/platform/log.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace ze {

namespace {

struct Dirs {
    std::string content;
    std::string writable; // none until set: nothing is written to the current folder
};

Dirs& dirs() {
    static Dirs d;
    return d;
}

} // namespace

void setContentDir(const std::string& dir) {
    dirs().content = dir;
}

const std::string& getContentDir() {
    return dirs().content;
}

std::string fullPathForFilename(const std::string& name) {
    if (name.empty() || name.front() == '/' || dirs().content.empty()) return name;
    return (std::filesystem::path(dirs().content) / name).string();
}

namespace {

// True when `path` lies inside `root`; both lexically normal.
bool isWithin(const std::filesystem::path& root, const std::filesystem::path& path) {
    // Compares whole path elements, not characters: seen from "/data/res", "/data/res2/a.png"
    // becomes "../res2/a.png" and is refused. An absolute path against a relative root gives an
    // empty result, also refused.
    const std::filesystem::path relative = path.lexically_relative(root);
    return !relative.empty() && *relative.begin() != "..";
}

} // namespace

std::string resolveBeside(const std::string& resourcePath, const std::string& name) {
    namespace fs = std::filesystem;
    if (name.empty() || fs::path(name).is_absolute()) return {};
    const fs::path resource = fs::path(resourcePath).lexically_normal();
    const fs::path resolved = (resource.parent_path() / name).lexically_normal();
    // For the resource "fx/a.plist", the name "../b.png" resolves to "b.png" and passes, while
    // "../../b.png" leaves "../b.png" and gives an empty string.
    if (!resource.is_absolute()) return isWithin(".", resolved) ? resolved.string() : std::string();
    const fs::path content = fs::absolute(dirs().content.empty() ? "." : dirs().content).lexically_normal();
    const fs::path root = isWithin(content, resource) ? content : resource.parent_path();
    return isWithin(root, resolved) ? resolved.string() : std::string();
}

bool fileExists(const std::string& path) {
    std::error_code error;
    // The error_code form returns false on a failed lookup instead of throwing.
    return std::filesystem::is_regular_file(path, error);
}

namespace {

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t wrote = ::write(fd, bytes.data(), bytes.size());
        if (wrote < 0 && errno == EINTR) continue;
        // A write may take only part of the bytes, and the loop goes on with the remainder. Zero
        // counts as failure, since retrying it could loop for ever.
        if (wrote <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(wrote));
    }
    return true;
}

// Gives the temporary file its final name; with Overwrite::No only where no file is.
bool moveInPlace(const std::string& temporary, const std::string& path, Overwrite overwrite) {
    if (overwrite == Overwrite::Yes) return std::rename(temporary.c_str(), path.c_str()) == 0;
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0) return true;
    // Only these two codes mean the exclusive rename is unavailable; any other, such as EEXIST for
    // a taken name, is final.
    if (errno != EINVAL && errno != ENOSYS) return false;
#endif
    // A file system without the exclusive rename: a hard link fails where the name is taken.
    if (::link(temporary.c_str(), path.c_str()) != 0) return false;
    ::unlink(temporary.c_str());
    return true;
}

} // namespace

bool writeFileAtomically(const std::string& path, std::string_view bytes, Overwrite overwrite) {
    const std::filesystem::path target(path);
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    // A new name each time, created with O_EXCL: nobody can have put a link there beforehand.
    std::string name = ".";
    name += target.filename().string();
    name += ".XXXXXX";
    // In the target's own folder, because a rename can't cross file systems.
    std::string temporary = (folder / name).string();
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return false;
    // mkostemp creates the file readable by its owner alone, so the mode is widened here.
    bool ok = ::fchmod(fd, 0644) == 0;
    ok = ok && writeAll(fd, bytes);
    // Synced before the rename, so the new name can't reach the disk ahead of its contents.
    ok = ok && ::fsync(fd) == 0;
    // close stands on the left so that it runs even after an earlier failure.
    ok = ::close(fd) == 0 && ok;
    ok = ok && moveInPlace(temporary, path, overwrite);
    if (!ok) ::unlink(temporary.c_str());
    return ok;
}

void setWritableDir(const std::string& dir) {
    std::string path = dir.empty() ? "." : dir;
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) log("ze: cannot create writable dir \"%s\": %s", path.c_str(), error.message().c_str());
    // "saves" becomes "saves/", so callers can append a file name directly. The folder is stored
    // even when creating it failed; later writes there then report the failure.
    if (path.back() != '/') path += '/';
    dirs().writable = path;
}

const std::string& writablePath() {
    return dirs().writable;
}

} // namespace ze
