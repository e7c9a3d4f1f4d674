#pragma once
// Spoken lines: speech synthesis, trimming, loudness and length fitting.

#include <cstdint>
#include <filesystem>
#include <vector>

#include "content/audio/voice_lines.h"

namespace content::audio {

// Speaks the line and returns it as MP3 bytes that last at most its
// maxSeconds: a line that comes out too long is spoken again, faster.
// `work` is a scratch folder of this job. Throws std::runtime_error on failure.
std::vector<std::uint8_t> speakLine(const VoiceLine& line, const std::filesystem::path& work);

} // namespace content::audio
