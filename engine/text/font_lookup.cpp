/*
 * Finds a font file for a name and keeps opened fonts for reuse by path and size. resolveFontPath
 * gives the path that openFont expects. The first open starts SDL_ttf, and closing all fonts shuts
 * it down again, after which another open starts it anew.
 */
#include "engine/text/font_lookup.h"

#include "engine/core/engine.h"
#include "engine/platform/file_reader.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/log.h"

#include <SDL_ttf.h>

#include <map>
#include <utility>
#include <vector>

namespace ze {
namespace {

bool hasFontExtension(const std::string& name) {
    const auto dot = name.find_last_of('.');
    if (dot == std::string::npos) return false;
    const std::string ext = name.substr(dot);
    // Other text after a dot is not an extension: "Sans 1.2" ends in ".2" and so still gets ".ttf"
    // added.
    return ext == ".ttf" || ext == ".otf" || ext == ".TTF" || ext == ".OTF";
}

class FontCache {
public:
    // Fonts opened while no engine ran have no shutdown hook: they are closed at exit.
    ~FontCache() {
        // After the shutdown hook has run SDL_ttf is no longer started, so the fonts are not
        // closed twice.
        if (TTF_WasInit()) closeAll();
    }

    TTF_Font* open(const std::string& path, int pointSize) {
        if (!TTF_WasInit()) {
            if (TTF_Init() != 0) {
                log("label: cannot start the font renderer: %s", TTF_GetError());
                return nullptr;
            }
            // Capturing `this` relies on the cache being a function-local static, which outlives
            // the engine's shutdown.
            if (isEngineInitialised()) addShutdownHook([this] { closeAll(); });
        }
        // An SDL_ttf font is opened at one size, so the same file at 20 and 40 points takes two
        // entries.
        const auto key = std::make_pair(path, pointSize);
        if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
        FileError error;
        SDL_RWops* stream = openRegularFileStream(path, FileKind::Font, error);
        if (!stream) {
            log("label: cannot open font \"%s\": %s", path.c_str(), error.text.c_str());
            return nullptr;
        }
        // The font reads its glyphs from the file while it is open, and closes it with itself.
        TTF_Font* font = TTF_OpenFontRW(stream, 1, pointSize);
        // The 1 passed above hands the stream over even when opening fails, so it must not be
        // closed here. Failures are not kept, and a later call tries again.
        if (!font) {
            log("label: cannot open font \"%s\": %s", path.c_str(), TTF_GetError());
            return nullptr;
        }
        fonts_.emplace(key, font);
        return font;
    }

    // Fonts must be closed before TTF_Quit. Pointers handed out by open() are dead afterwards.
    void closeAll() {
        for (auto& [key, font] : fonts_)
            TTF_CloseFont(font);
        fonts_.clear();
        TTF_Quit();
    }

private:
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
};

FontCache& fontCache() {
    static FontCache cache;
    return cache;
}

} // namespace

std::string resolveFontPath(const std::string& fontName) {
    if (!fontName.empty()) {
        // The name as given goes first, so a file without an extension wins over the same name
        // with ".ttf".
        std::vector<std::string> candidates{fontName};
        if (!hasFontExtension(fontName)) candidates.push_back(fontName + ".ttf");
        for (const std::string& candidate : candidates) {
            const std::string path = fullPathForFilename(candidate);
            if (fileExists(path)) return path;
        }
    }
    log("label: font \"%s\" not found, using %s", fontName.c_str(), kFallbackFontPath);
    return kFallbackFontPath;
}

TTF_Font* openFont(const std::string& path, int pointSize) {
    return fontCache().open(path, pointSize);
}

} // namespace ze
