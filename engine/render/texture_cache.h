#pragma once
// Decodes each picture file once and shares the texture between sprites.

#include <cstddef>
#include <map>
#include <memory>
#include <string>

namespace ze {

class Texture;

class TextureCache {
public:
    // `file` resolves against the content dir. nullptr, with one log line, when the file is
    // missing or cannot be decoded (the failure is not cached: a later call tries again).
    std::shared_ptr<Texture> addImage(const std::string& file);
    // Drops only the textures no node uses.
    void removeUnusedTextures();
    // Forgets every texture; textures still used by nodes stay alive with them.
    void removeAllTextures();
    std::size_t count() const { return textures_.size(); }
    bool contains(const std::string& file) const;

private:
    std::map<std::string, std::shared_ptr<Texture>> textures_;
};

TextureCache& textureCache();

} // namespace ze
