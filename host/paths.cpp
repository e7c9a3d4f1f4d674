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
#ifdef ZANTHOREL_CONTENT_DIR
    if (std::filesystem::is_directory(ZANTHOREL_CONTENT_DIR)) return ZANTHOREL_CONTENT_DIR;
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
