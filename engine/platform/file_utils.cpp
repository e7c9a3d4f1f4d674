/*
 * Keeps the content and writable directories in one process-wide record and builds paths from
 * them. The getters return references into that record, so a later setter call changes what they
 * show.
 */
#include "engine/platform/file_utils.h"

#include "engine/platform/log.h"

#include <filesystem>
#include <system_error>

namespace ze {

namespace {

struct Dirs {
    std::string content;
    // Ends with a slash, so a file name can be appended even before setWritableDir is called.
    std::string writable = "./";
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
    // With no content dir set, a relative name stays relative to the working directory.
    if (name.empty() || name.front() == '/' || dirs().content.empty()) return name;
    return (std::filesystem::path(dirs().content) / name).string();
}

bool fileExists(const std::string& path) {
    std::error_code error;
    // The error_code overload reports failure as false instead of throwing. A directory also gives
    // false.
    return std::filesystem::is_regular_file(path, error);
}

void setWritableDir(const std::string& dir) {
    std::string path = dir.empty() ? "." : dir;
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) log("ze: cannot create writable dir \"%s\": %s", path.c_str(), error.message().c_str());
    // "save" becomes "save/". The path is kept even if creating it failed, so later writes there
    // report their own errors.
    if (path.back() != '/') path += '/';
    dirs().writable = path;
}

const std::string& writablePath() {
    return dirs().writable;
}

} // namespace ze
