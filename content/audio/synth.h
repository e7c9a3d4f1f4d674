#pragma once
// A small additive/FM synth. Every sound we make, from a tap to the music,
// is a list of tones played by timbres described as data.

#include <cstdint>
#include <vector>

#include "content/audio/track.h"

namespace content::audio {

// One sine component of a timbre, at `ratio` times the tone's frequency.
struct Partial {
    double ratio = 1.0;
    double amp = 1.0;
    double decayScale = 1.0; // upper partials of struck things die sooner (< 1)
};

struct Timbre {
    std::vector<Partial> partials{{1.0, 1.0, 1.0}};
    double attack = 0.004;      // seconds of linear rise; a few ms keep onsets click-free
    double decay = 0.0;         // time constant of the exponential body decay; 0 holds
    double release = 0.04;      // time constant of the fade after the tone's length
    double fmRatio = 0.0;       // frequency modulator, as a ratio of the tone; 0 = none
    double fmIndex = 0.0;       // modulation depth at the onset ...
    double fmDecay = 0.1;       // ... fading with this time constant (bright strike, soft ring)
    double noise = 0.0;         // amount of filtered white noise (breath, shakers, puffs)
    double noiseHighpass = 0.0; // one-pole corners of the noise band, Hz; 0 = open
    double noiseLowpass = 0.0;
    double glide = 0.03; // time constant of the slide from `freq` to `freqEnd`
};

struct Tone {
    double start = 0.0;  // seconds
    double length = 0.1; // seconds until the release starts
    double freq = 440.0;
    double freqEnd = 0.0; // target of a pitch slide; 0 = no slide
    double gain = 1.0;
    double pan = 0.0; // -1 left ... 1 right; ignored on mono tracks
    const Timbre* timbre = nullptr;
};

// Renders the tone into the track. `seed` drives the noise, so the same tone
// and seed always give the same samples.
void renderTone(Track& track, const Tone& tone, std::uint32_t seed);

// Renders every tone, each with its own seed derived from `seed` and its index.
void renderTones(Track& track, const std::vector<Tone>& tones, std::uint32_t seed);

// Frequency of a note name such as "C4", "F#5" or "Bb3" (A4 = 440 Hz).
// Throws std::invalid_argument on anything else.
double noteFrequency(const char* name);

} // namespace content::audio
