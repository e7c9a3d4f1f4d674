#include "host/paths.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

namespace zanthorel::host {
namespace {

std::string environment(const char* name) {
    // getenv gives null for an unset variable, which must not reach std::string; callers see unset
    // and empty alike.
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
    if (!base.empty() && isInside(ZANTHOREL_BUILD_DIR, base) &&
        std::filesystem::is_directory(ZANTHOREL_CONTENT_DIR))
        return ZANTHOREL_CONTENT_DIR;
#endif
    return (std::filesystem::path(base) / "content").string();
}

std::string defaultDataDir() {
    std::string dataHome = environment("XDG_DATA_HOME");
    if (dataHome.empty()) dataHome = homeDir() + "/.local/share";
    return dataHome + "/zanthorel";
}

CliOptions withDesktopFolders(CliOptions options) {
    if (options.contentDir.empty()) options.contentDir = defaultContentDir();
    if (options.dataDir.empty()) options.dataDir = defaultDataDir();
    return options;
}

std::string picturesDirFromUserDirs(const std::string& userDirs, const std::string& home) {
    constexpr std::string_view kKey = "XDG_PICTURES_DIR=";
    std::string found;
    std::istringstream lines(userDirs);
    for (std::string line; std::getline(lines, line);) {
        const size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line.compare(start, kKey.size(), kKey) != 0) continue;
        // The value is in double quotes and may start with $HOME; a backslash escapes a character.
        std::string value = line.substr(start + kKey.size());
        const size_t close = value.rfind('"');
        if (value.empty() || value.front() != '"' || close == 0) continue;
        value = value.substr(1, close - 1);
        std::string path;
        for (size_t i = 0; i < value.size(); ++i) {
            if (value.compare(i, 5, "$HOME") == 0) {
                path += home;
                i += 4;
            } else if (value[i] == '\\' && i + 1 < value.size()) {
                path += value[++i];
            } else {
                path += value[i];
            }
        }
        found = path; // the last entry wins, as when the shell reads the file
    }
    while (found.size() > 1 && found.back() == '/')
        found.pop_back();
    std::string homeTrimmed = home;
    while (homeTrimmed.size() > 1 && homeTrimmed.back() == '/')
        homeTrimmed.pop_back();
    if (found == homeTrimmed) return {};
    return found;
}

std::string picturesDir() {
    const std::string fromEnvironment = environment("XDG_PICTURES_DIR");
    if (!fromEnvironment.empty()) return fromEnvironment;
    std::string configHome = environment("XDG_CONFIG_HOME");
    if (configHome.empty()) configHome = homeDir() + "/.config";
    std::ifstream in(configHome + "/user-dirs.dirs");
    std::ostringstream text;
    text << in.rdbuf();
    const std::string fromUserDirs = picturesDirFromUserDirs(text.str(), homeDir());
    return fromUserDirs.empty() ? homeDir() + "/Pictures" : fromUserDirs;
}

} // namespace zanthorel::host
