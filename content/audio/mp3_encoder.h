#pragma once
// MP3 encoding with fixed encoder settings: the same samples always give the
// same bytes (no tags, no dates), and the encoder's gapless header lets the
// player trim its padding, so loops stay seamless and lengths exact.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "content/audio/track.h"

namespace content::audio {

// An encoded sound and the content file it goes to.
struct EncodedSound {
    std::string file;
    std::vector<std::uint8_t> mp3;
};

// Encodes `track` (written to a WAV file in `work`, a scratch folder of this
// job) and returns the MP3 bytes. Throws std::runtime_error on failure.
std::vector<std::uint8_t> encodeMp3(const Track& track, const std::filesystem::path& work);

// Encodes an existing 16-bit PCM WAV file of `channels` channels at `rate` Hz.
std::vector<std::uint8_t> encodeWavFile(const std::filesystem::path& wav, int rate, int channels,
                                        const std::filesystem::path& work);

} // namespace content::audio
