#pragma once
// A picture as PNG bytes, encoded in memory, so that the caller writes the file itself and
// learns whether the write failed.

#include <string>

struct SDL_Surface;

namespace ze {

// The RGBA32 surface as PNG bytes; empty when it cannot be encoded.
std::string encodePng(SDL_Surface* surface);

} // namespace ze
