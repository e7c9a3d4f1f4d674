#include "skeleton/character_files.h"

#include "skeleton/atlas.h"
#include "skeleton/skeleton_json.h"

#include "engine/platform/file_utils.h"
#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"

#include <fstream>
#include <sstream>

namespace skel {

namespace {

bool readTextFile(const std::string& name, std::string& text) {
    std::ifstream file(ze::fullPathForFilename(name), std::ios::binary);
    if (!file) return false;
    std::ostringstream contents;
    contents << file.rdbuf();
    text = contents.str();
    return true;
}

Loaded<CharacterFiles> failure(const std::string& file, const std::string& cause) {
    return {{}, file + ": " + cause};
}

} // namespace

std::vector<std::string> atlasPagePictures(const std::string& atlasFile) {
    std::string text;
    if (!readTextFile(atlasFile, text)) return {};
    const auto atlas = parseAtlas(text);
    if (!atlas.ok()) return {};
    std::vector<std::string> pictures;
    for (const auto& page : atlas.value.pages) {
        std::string image = ze::resolveBeside(atlasFile, page.image);
        if (!image.empty()) pictures.push_back(std::move(image));
    }
    return pictures;
}

Loaded<CharacterFiles> loadCharacterFiles(const std::string& skeletonFile, const std::string& atlasFile,
                                          float scale) {
    std::string text;
    if (!readTextFile(atlasFile, text)) return failure(atlasFile, "cannot be read");
    auto atlas = parseAtlas(text);
    if (!atlas.ok()) return failure(atlasFile, atlas.error);

    CharacterFiles files;
    for (auto& page : atlas.value.pages) {
        const std::string image = ze::resolveBeside(atlasFile, page.image);
        if (image.empty()) return failure(atlasFile, "page image '" + page.image + "' lies outside the content folder");
        auto texture = ze::textureCache().addImage(image);
        if (!texture) return failure(atlasFile, "page image '" + image + "' cannot be loaded");
        if (page.width == 0) {
            page.width = texture->getWidth();
            page.height = texture->getHeight();
        }
        if (!page.smooth) texture->setSmooth(false);
        files.pages.push_back(std::move(texture));
    }

    if (!readTextFile(skeletonFile, text)) return failure(skeletonFile, "cannot be read");
    auto data = parseSkeletonJson(text, atlas.value, scale);
    if (!data.ok()) return failure(skeletonFile, data.error);
    files.data = std::move(data.value);
    return {std::move(files), {}};
}

} // namespace skel
