#include "engine/particles/particle_texture.h"

#include "engine/particles/image_data.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/log.h"
#include "engine/render/picture_decoder.h"
#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"

#include <SDL.h>

#include <map>

namespace ze {
namespace {

// Embedded pictures by description file, shared while any system shows them: a burst is
// created for every success, and decoding it each time would be wasted work.
std::shared_ptr<Texture> embeddedTexture(const ParticleConfig& config, const std::string& plistPath) {
    static std::map<std::string, std::weak_ptr<Texture>> shared;
    std::weak_ptr<Texture>& entry = shared[plistPath];
    if (auto texture = entry.lock()) return texture;

    const std::optional<Bytes> image = decodeEmbeddedImage(config.textureImageData);
    if (!image) return nullptr;
    std::string ignored; // the caller logs that the system has no picture
    SDL_Surface* surface = decodePictureBytes(image->data(), image->size(), ignored);
    if (!surface) return nullptr;
    std::shared_ptr<Texture> texture = Texture::createFromSurface(surface, plistPath);
    SDL_FreeSurface(surface);
    entry = texture;
    return texture;
}

} // namespace

std::shared_ptr<Texture> loadParticleTexture(const ParticleConfig& config, const std::string& plistPath) {
    // A name that leads out of the content folder is not followed: the line below names it.
    const std::string beside = resolveBeside(plistPath, config.textureFileName);
    if (!beside.empty() && fileExists(fullPathForFilename(beside))) return textureCache().addImage(beside);
    if (!config.textureImageData.empty()) {
        if (auto texture = embeddedTexture(config, plistPath)) return texture;
    }
    log("particles: no picture for \"%s\" (texture \"%s\"), drawing plain squares", plistPath.c_str(),
        config.textureFileName.c_str());
    return nullptr;
}

} // namespace ze
