/*
 * Decodes a sound file on its first request and hands out the same chunk afterwards. The map owns
 * the chunks; callers borrow the pointer, which is dead after clear().
 */
#include "engine/audio/effect_cache.h"

#include "engine/platform/file_reader.h"

#include <SDL_mixer.h>

namespace ze {

EffectCache::~EffectCache() {
    clear();
}

Mix_Chunk* EffectCache::get(const std::string& path, std::string& error) {
    if (auto it = chunks_.find(path); it != chunks_.end()) return it->second;
    // Failures are not cached: a missing file costs one failed open per play.
    FileError readError;
    SDL_RWops* stream = openRegularFileStream(path, FileKind::Sound, readError);
    if (!stream) {
        error = readError.text;
        return nullptr;
    }
    // The 1 makes SDL_mixer close the stream, also when decoding fails.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(stream, 1);
    if (!chunk) {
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
