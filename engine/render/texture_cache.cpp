/*
 * Keeps one shared texture for each file name, decoding on demand or taking a picture that a
 * worker was already asked for. A name moves from the prefetched jobs to the listed textures when
 * addImage asks for it, and the upload happens in that call. The map's own reference is what tells
 * unused textures from used ones.
 */
#include "engine/render/texture_cache.h"

#include "engine/platform/file_utils.h"
#include "engine/platform/log.h"
#include "engine/render/picture_decoder.h"
#include "engine/render/picture_mesh.h"
#include "engine/render/texture.h"

#include <SDL.h>

namespace ze {

TextureCache& textureCache() {
    static TextureCache cache;
    return cache;
}

std::shared_ptr<Texture> TextureCache::addImage(const std::string& file) {
    auto it = textures_.find(file);
    if (it != textures_.end()) return it->second;
    std::string error;
    SDL_Surface* surface = nullptr;
    // Extracting removes the job even if its decoding failed, so the next call for this file
    // decodes it afresh.
    if (auto job = prefetched_.extract(file))
        surface = decodeQueue_.take(job.mapped(), error);
    else
        surface = decodePictureFile(fullPathForFilename(file), error);
    if (!surface) {
        log("ze: cannot load picture \"%s\": %s", file.c_str(), error.c_str());
        return nullptr;
    }
    auto texture = Texture::createFromSurface(surface, file);
    // The texture has its own copy of the pixels, so the surface is freed whether or not the
    // upload worked.
    SDL_FreeSurface(surface);
    if (!texture) return nullptr;
    texture->setMesh(loadPictureMesh(file, texture->getWidth(), texture->getHeight()));
    textures_.emplace(file, texture);
    return texture;
}

void TextureCache::prefetch(const std::vector<std::string>& files) {
    const int maxSide = maxPictureSide();
    for (const std::string& file : files) {
        // A name listed twice in `files` is also caught here, since its first job is already in
        // the map.
        if (textures_.count(file) != 0 || prefetched_.count(file) != 0) continue;
        prefetched_.emplace(file, decodeQueue_.submit(fullPathForFilename(file), maxSide));
    }
}

void TextureCache::dropPrefetched() {
    for (const auto& [file, job] : prefetched_)
        decodeQueue_.cancel(job);
    prefetched_.clear();
}

void TextureCache::removeUnusedTextures() {
    dropPrefetched();
    // A count of 1 is the map's own reference; a texture shown by two sprites has 3 and stays.
    std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

void TextureCache::removeAllTextures() {
    dropPrefetched();
    textures_.clear();
}

bool TextureCache::contains(const std::string& file) const {
    return textures_.count(file) != 0;
}

} // namespace ze
