#pragma once
// The short sound effects: taps, clicks, the snap of a part, sparkles.

#include <string>
#include <vector>

#include "content/audio/synth.h"
#include "content/audio/track.h"

namespace content::audio {

struct EffectSound {
    std::string file;
    std::vector<Tone> tones; // mono; times in seconds from the start
    double peak;             // loudness of the finished effect (full scale = 1)
    double echoDelay = 0.0;  // 0 = dry
    double echoFeedback = 0.0;
};

// Every effect the game plays, under its file name.
const std::vector<EffectSound>& effectSounds();

// Renders one effect: mono 44.1 kHz, echo, level, silent end trimmed.
Track renderEffect(const EffectSound& effect);

} // namespace content::audio
