#pragma once
// Spoken lines: speech synthesis, trimming, loudness and length fitting.

#include <filesystem>
#include <span>
#include <vector>

#include "content/audio/mp3_encoder.h"
#include "content/audio/voice_lines.h"

namespace content::audio {

// Speaks the lines in one run of the speech synthesiser (one more for the few
// that come out too long, spoken again faster) and returns each as MP3 bytes
// that last at most its maxSeconds. `work` is a scratch folder of this job.
// Throws std::runtime_error on failure, naming the line when one cannot fit.
std::vector<EncodedSound> speakLines(std::span<const VoiceLine> lines, const std::filesystem::path& work);

} // namespace content::audio
