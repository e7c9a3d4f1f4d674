#include "host/paths.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

namespace zanthorel::host {
namespace {

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// True when `path` is `folder` or lies inside it, both taken as they really are (links resolved).
bool isInside(const std::filesystem::path& folder, const std::filesystem::path& path) {
    std::error_code error;
    const auto realFolder = std::filesystem::weakly_canonical(folder, error);
    if (error) return false;
    const auto realPath = std::filesystem::weakly_canonical(path, error);
    if (error) return false;
    const auto relative = realPath.lexically_relative(realFolder);
    return !relative.empty() && *relative.begin() != "..";
}

std::string homeDir() {
    std::string home = environment("HOME");
    return home.empty() ? "." : home;
}

} // namespace

std::string defaultContentDir() {
    std::string base;
    if (char* path = SDL_GetBasePath()) {
        base = path;
        SDL_free(path);
    }
    // Installed: <prefix>/bin/zanthorel reads <prefix>/share/zanthorel, wherever the prefix is.
    const std::filesystem::path installed = std::filesystem::path(base) / ".." / "share" / "zanthorel";
    if (!base.empty() && std::filesystem::is_directory(installed))
        return installed.lexically_normal().string();
#if defined(ZANTHOREL_CONTENT_DIR) && defined(ZANTHOREL_BUILD_DIR)
    // The build's own content, for a program run inside the build folder only: an installed game
    // whose content is missing must not read whatever a build left behind.
    if (!base.empty() && isInside(ZANTHOREL_BUILD_DIR, base) && std::filesystem::is_directory(ZANTHOREL_CONTENT_DIR))
        return ZANTHOREL_CONTENT_DIR;
#endif
    return (std::filesystem::path(base) / "content").string();
}

std::string defaultDataDir() {
    std::string dataHome = environment("XDG_DATA_HOME");
    if (dataHome.empty()) dataHome = homeDir() + "/.local/share";
    return dataHome + "/zanthorel";
}

std::string picturesDir() {
    std::string pictures = environment("XDG_PICTURES_DIR");
    return pictures.empty() ? homeDir() + "/Pictures" : pictures;
}

} // namespace zanthorel::host
