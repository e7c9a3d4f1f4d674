/*
 * Turns the names of a skeleton file and an atlas file into skeleton data plus the page textures
 * it is drawn with. The atlas comes first, because parsing the skeleton needs its regions and page
 * sizes, and the page images are loaded in between to supply sizes the atlas text leaves out. The
 * first failure ends the load and comes back as text that starts with a file name. A lighter path
 * reads the atlas alone and lists its images, resolving their names in the same way.
 */
#include "skeleton/character_files.h"

#include "skeleton/atlas.h"
#include "skeleton/skeleton_json.h"

#include "engine/platform/file_reader.h"
#include "engine/platform/file_utils.h"
#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"

#include <optional>

namespace skel {

namespace {

// The file's text, or nullopt with the reason in `error`.
std::optional<std::string> readTextFile(const std::string& name, ze::FileKind kind, std::string& error) {
    ze::FileError readError;
    std::optional<std::string> text = ze::readRegularFile(ze::fullPathForFilename(name), kind, readError);
    error = readError.text;
    return text;
}

Loaded<CharacterFiles> failure(const std::string& file, const std::string& cause) {
    return {{}, file + ": " + cause};
}

} // namespace

std::vector<std::string> atlasPagePictures(const std::string& atlasFile) {
    std::string error;
    const std::optional<std::string> text = readTextFile(atlasFile, ze::FileKind::Atlas, error);
    if (!text) return {};
    const auto atlas = parseAtlas(*text);
    if (!atlas.ok()) return {};
    std::vector<std::string> pictures;
    for (const auto& page : atlas.value.pages) {
        std::string image = ze::resolveBeside(atlasFile, page.image);
        // A page that resolves to no name is skipped here but fails loadCharacterFiles, so
        // positions in this list need not be page indices.
        if (!image.empty()) pictures.push_back(std::move(image));
    }
    return pictures;
}

Loaded<CharacterFiles> loadCharacterFiles(const std::string& skeletonFile, const std::string& atlasFile,
                                          float scale) {
    std::string error;
    const std::optional<std::string> atlasText = readTextFile(atlasFile, ze::FileKind::Atlas, error);
    if (!atlasText) return failure(atlasFile, "cannot be read (" + error + ")");
    auto atlas = parseAtlas(*atlasText);
    if (!atlas.ok()) return failure(atlasFile, atlas.error);

    CharacterFiles files;
    for (auto& page : atlas.value.pages) {
        const std::string image = ze::resolveBeside(atlasFile, page.image);
        if (image.empty())
            return failure(atlasFile, "page image '" + page.image + "' lies outside the content folder");
        auto texture = ze::textureCache().addImage(image);
        if (!texture) return failure(atlasFile, "page image '" + image + "' cannot be loaded");
        // Has to happen before parseSkeletonJson, which refuses regions on a page without a size.
        // A width of 0 stands for both sides being unknown.
        if (page.width == 0) {
            page.width = texture->getWidth();
            page.height = texture->getHeight();
        }
        // Smoothing is only ever switched off here; a smooth page leaves the texture from the
        // cache as it is.
        if (!page.smooth) texture->setSmooth(false);
        files.pages.push_back(std::move(texture));
    }

    const std::optional<std::string> skeletonText = readTextFile(skeletonFile, ze::FileKind::Skeleton, error);
    if (!skeletonText) return failure(skeletonFile, "cannot be read (" + error + ")");
    auto data = parseSkeletonJson(*skeletonText, atlas.value, scale);
    if (!data.ok()) return failure(skeletonFile, data.error);
    files.data = std::move(data.value);
    return {std::move(files), {}};
}

} // namespace skel
