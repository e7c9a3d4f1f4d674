#pragma once
// Decodes each picture file once and shares the texture between sprites.

#include "engine/render/picture_decode_queue.h"

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ze {

class Texture;

class TextureCache {
public:
    // `file` resolves against the content dir. nullptr, with one log line, when the file is
    // missing or cannot be decoded (the failure is not cached: a later call tries again).
    std::shared_ptr<Texture> addImage(const std::string& file);
    // Starts decoding `files` on worker threads, so that addImage of each only uploads it (on
    // the calling thread, in the order addImage asks, with the same log line for a picture that
    // fails). For a screen to name its pictures before it makes its nodes; names already cached
    // or already asked for are skipped. Nothing is listed until addImage takes it.
    void prefetch(const std::vector<std::string>& files);
    // Drops only the textures no node uses (and every prefetched picture not taken yet).
    void removeUnusedTextures();
    // Forgets every texture and prefetched picture; textures still used by nodes stay alive
    // with them.
    void removeAllTextures();
    std::size_t count() const { return textures_.size(); }
    bool contains(const std::string& file) const;

private:
    void dropPrefetched();

    std::map<std::string, std::shared_ptr<Texture>> textures_;
    std::map<std::string, std::shared_ptr<PictureDecodeQueue::Job>> prefetched_;
    PictureDecodeQueue decodeQueue_{PictureDecodeQueue::defaultThreadCount()};
};

TextureCache& textureCache();

} // namespace ze
