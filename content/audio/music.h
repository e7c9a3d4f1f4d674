#pragma once
// The background music: a cheerful 32-second loop in C major.

#include "content/audio/track.h"

namespace content::audio {

// Renders the whole loop as a circular stereo track: its last sample runs
// straight into its first, so the looping player never clicks.
Track renderMusic();

} // namespace content::audio
