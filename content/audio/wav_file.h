#pragma once
// 16-bit PCM WAV files: the exchange format between our synth and the
// external speech, filter and encoder tools.

#include <string>

#include "content/audio/track.h"

namespace content::audio {

// Writes the track as 16-bit PCM, rounding to the nearest step (no dither, so
// the same track always gives the same bytes). Throws on I/O errors.
void writeWav(const std::string& path, const Track& track);

// Reads a 16-bit PCM WAV file. Throws std::runtime_error when the file is
// missing or not 16-bit PCM.
Track readWav(const std::string& path);

} // namespace content::audio
