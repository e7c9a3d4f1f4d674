#pragma once
// Opens and closes SDL2_mixer's output, falling back to the dummy driver.

#include "engine/audio/audio_engine.h"

namespace ze::audio_device {

// Number of mixing channels; more than the game ever overlaps, so effects never cut each other.
inline constexpr int kChannelCount = 32;

// Returns false when not even the dummy driver opens: the engine then plays nothing.
bool open(AudioOutput output);
void close();

} // namespace ze::audio_device
