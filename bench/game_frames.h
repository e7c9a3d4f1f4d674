// The busiest frames of the real game, drawn by the engine and by plain quads: the split show of
// a seven-part hard fruit level and its completion (character, name label, star shower, hint).
#pragma once

#include <string>

namespace bench {

// Prints "frame ratio engine/plain <frame>: <x>" for both frames: the median time of an engine
// draw over that of the same frame's quads drawn as plain full rectangles, each with alpha
// blending and filtering, taken in turns. Restarts the engine on `contentDir`; false when the
// game cannot be set up.
bool printGameFrameRatios(const std::string& contentDir, int frames);

} // namespace bench
