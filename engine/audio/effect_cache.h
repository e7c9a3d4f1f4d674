#pragma once
// Decoded sound effects by full path, decoded once and kept until the audio engine closes.

#include <string>
#include <unordered_map>

struct Mix_Chunk;

namespace ze {

class EffectCache {
public:
    EffectCache() = default;
    ~EffectCache();
    EffectCache(const EffectCache&) = delete;
    EffectCache& operator=(const EffectCache&) = delete;

    // Decodes on first use; null (with `error` set) when the file is missing or undecodable.
    Mix_Chunk* get(const std::string& path, std::string& error);
    void clear();

private:
    std::unordered_map<std::string, Mix_Chunk*> chunks_;
};

} // namespace ze
