/*
 * Finds a picture for a particle description in two steps. A file beside the description goes
 * through the texture cache; failing that, the embedded data is decoded and shared under the
 * description's path. A null result is a normal outcome, so callers must be ready for it.
 */
#include "engine/particles/particle_texture.h"

#include "engine/particles/image_data.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/log.h"
#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"

#include <SDL_image.h>

#include <map>

namespace ze {
namespace {

// The slash is kept so that a name can be appended: "fx/star.plist" gives "fx/". A bare name gives
// an empty folder.
std::string folderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Embedded pictures by description file, shared while any system shows them: a burst is
// created for every success, and decoding it each time would be wasted work.
std::shared_ptr<Texture> embeddedTexture(const ParticleConfig& config, const std::string& plistPath) {
    static std::map<std::string, std::weak_ptr<Texture>> shared;
    // A reference into the map, so assigning it below fills the shared slot. The weak pointer does
    // not keep the texture alive, and a failed decode leaves the slot expired, so the next call
    // tries again.
    std::weak_ptr<Texture>& entry = shared[plistPath];
    if (auto texture = entry.lock()) return texture;

    const std::optional<Bytes> image = decodeEmbeddedImage(config.textureImageData);
    if (!image) return nullptr;
    // The final 1 makes SDL_image close the stream, even on failure. The stream only borrows the
    // bytes, so `image` must outlive this call.
    SDL_Surface* surface = IMG_Load_RW(SDL_RWFromConstMem(image->data(), static_cast<int>(image->size())), 1);
    if (!surface) return nullptr;
    std::shared_ptr<Texture> texture = Texture::createFromSurface(surface, plistPath);
    SDL_FreeSurface(surface);
    entry = texture;
    return texture;
}

} // namespace

std::shared_ptr<Texture> loadParticleTexture(const ParticleConfig& config, const std::string& plistPath) {
    if (!config.textureFileName.empty()) {
        const std::string beside = folderOf(plistPath) + config.textureFileName;
        if (fileExists(beside)) return textureCache().addImage(beside);
    }
    if (!config.textureImageData.empty()) {
        if (auto texture = embeddedTexture(config, plistPath)) return texture;
    }
    log("particles: no picture for \"%s\" (texture \"%s\"), drawing plain squares", plistPath.c_str(),
        config.textureFileName.c_str());
    return nullptr;
}

} // namespace ze
