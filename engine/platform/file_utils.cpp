#include "engine/platform/file_utils.h"

#include "engine/platform/log.h"

#include <cstdio>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace ze {

namespace {

struct Dirs {
    std::string content;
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
    if (name.empty() || name.front() == '/' || dirs().content.empty()) return name;
    return (std::filesystem::path(dirs().content) / name).string();
}

namespace {

// True when `path` lies inside `root`; both lexically normal.
bool isWithin(const std::filesystem::path& root, const std::filesystem::path& path) {
    const std::filesystem::path relative = path.lexically_relative(root);
    return !relative.empty() && *relative.begin() != "..";
}

} // namespace

std::string resolveBeside(const std::string& resourcePath, const std::string& name) {
    namespace fs = std::filesystem;
    if (name.empty() || fs::path(name).is_absolute()) return {};
    const fs::path resource = fs::path(resourcePath).lexically_normal();
    const fs::path resolved = (resource.parent_path() / name).lexically_normal();
    if (!resource.is_absolute()) return isWithin(".", resolved) ? resolved.string() : std::string();
    const fs::path content = fs::absolute(dirs().content.empty() ? "." : dirs().content).lexically_normal();
    const fs::path root = isWithin(content, resource) ? content : resource.parent_path();
    return isWithin(root, resolved) ? resolved.string() : std::string();
}

bool fileExists(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

bool writeFileAtomically(const std::string& path, std::string_view bytes) {
    const std::string temporary = path + ".tmp";
    FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    ok = std::fflush(file) == 0 && ok;
    ok = fsync(fileno(file)) == 0 && ok;
    ok = std::fclose(file) == 0 && ok;
    ok = ok && std::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok) std::remove(temporary.c_str());
    return ok;
}

void setWritableDir(const std::string& dir) {
    std::string path = dir.empty() ? "." : dir;
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) log("ze: cannot create writable dir \"%s\": %s", path.c_str(), error.message().c_str());
    if (path.back() != '/') path += '/';
    dirs().writable = path;
}

const std::string& writablePath() {
    return dirs().writable;
}

} // namespace ze
