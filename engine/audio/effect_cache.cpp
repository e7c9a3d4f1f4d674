#include "engine/audio/effect_cache.h"

#include <SDL_mixer.h>

namespace ze {

EffectCache::~EffectCache() {
    clear();
}

Mix_Chunk* EffectCache::get(const std::string& path, std::string& error) {
    if (auto it = chunks_.find(path); it != chunks_.end()) return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
        // Failures are not cached: a missing file costs one failed open per play.
        error = Mix_GetError();
        return nullptr;
    }
    chunks_.emplace(path, chunk);
    return chunk;
}

void EffectCache::clear() {
    for (auto& [path, chunk] : chunks_)
        Mix_FreeChunk(chunk);
    chunks_.clear();
}

} // namespace ze
