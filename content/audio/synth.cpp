/*
 * Builds sounds by adding decaying sine partials, phase modulation and filtered noise into a
 * track, sample by sample. renderTones gives each tone its own seed and passes it to renderTone,
 * which adds to whatever the track already holds, so tones may overlap. The exponential curves are
 * running products: decayStep supplies a factor before the loop, and the loop multiplies by it
 * once a sample. Tone.timbre must be set before rendering, because renderTone reads through it at
 * once.
 */
#include "content/audio/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "content/common/rng.h"

namespace content::audio {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kSilent = 3e-5;         // -90 dB, below the last bit of 16-bit audio: the tone has ended
constexpr double kHighestPartial = 0.45; // of the sample rate, just below the Nyquist limit

// One-pole smoothing coefficient for a corner frequency.
double onePole(double corner, int rate) {
    // A 1000 Hz corner at 44100 samples per second gives about 0.133, so the filter moves 13.3% of
    // the way to its input each sample.
    return 1.0 - std::exp(-kTwoPi * corner / rate);
}

// Per-sample factor of an exponential decay with this time constant; 0 holds.
// Multiplying a level by it each sample is the decay without an exp() per sample.
double decayStep(double timeConstant, int rate) {
    // With 0.1 s at 44100 the factor is exp(-1/4410), which brings a level down to about 37% after
    // 4410 samples.
    return timeConstant > 0.0 ? std::exp(-1.0 / (timeConstant * rate)) : 1.0;
}

// Wrapping keeps the phase small, so sin() stays precise on long tones. fmod also copes with a
// step of more than one full turn, which a partial above the sample rate produces.
void advance(double& phase, double step) {
    phase += step;
    if (phase >= kTwoPi) phase = std::fmod(phase, kTwoPi);
}

// Running state of one partial, kept at the same index as its entry in timbre.partials. Here
// `step` is the decay factor of the level, not the phase increment.
struct PartialState {
    double level;
    double step;
    double phase = 0.0;
};

} // namespace

void renderTone(Track& track, const Tone& tone, std::uint32_t seed) {
    const Timbre& timbre = *tone.timbre;
    const int rate = track.rate;
    // Without a slide the target equals the start frequency, so the glide term below is zero
    // throughout.
    const double targetFreq = tone.freqEnd > 0.0 ? tone.freqEnd : tone.freq;
    // Equal-power panning: the pan becomes an angle from 0 to a quarter turn. Centre gives cos =
    // sin = 0.707, whose squares add up to 1, so loudness holds as a sound moves across.
    const double angle = (std::clamp(tone.pan, -1.0, 1.0) + 1.0) * std::numbers::pi / 4.0;
    const double channelGain[2] = {track.channels == 1 ? 1.0 : std::cos(angle), std::sin(angle)};
    // With no corner set, 0 leaves noiseSlow at zero so nothing is subtracted, and a lowpass of 1
    // lets noiseBand follow its input exactly.
    const double highpass = timbre.noiseHighpass > 0.0 ? onePole(timbre.noiseHighpass, rate) : 0.0;
    const double lowpass = timbre.noiseLowpass > 0.0 ? onePole(timbre.noiseLowpass, rate) : 1.0;
    const auto first = static_cast<std::size_t>(std::llround(tone.start * rate));
    const auto attackSamples = static_cast<std::size_t>(timbre.attack * rate);
    const auto releaseStart = static_cast<std::size_t>(tone.length * rate);
    // Twelve time constants take the fade to about 0.000006, under kSilent for a level of 1. The
    // 0.001 floor matters because decayStep treats 0 as "hold", which would leave the release
    // without any fade.
    const auto lastSample =
        static_cast<std::size_t>((tone.length + 12.0 * std::max(timbre.release, 0.001)) * rate);
    const double releaseStep = decayStep(std::max(timbre.release, 0.001), rate);
    const double glideStep = decayStep(timbre.glide, rate);
    const double fmStep = decayStep(timbre.fmDecay, rate);

    std::vector<PartialState> partials; // one phase each: ratios need not be whole
    for (const Partial& p : timbre.partials)
        partials.push_back({p.amp, decayStep(timbre.decay * p.decayScale, rate)});
    double noiseLevel = timbre.noise;
    const double noiseStep = decayStep(timbre.decay, rate);
    double fall = 1.0;
    double glide = 1.0;
    double fmIndex = timbre.fmIndex;
    double modPhase = 0.0;
    double noiseSlow = 0.0; // the part of the noise below the high-pass corner
    double noiseBand = 0.0;
    Rng rng(seed);
    for (std::size_t n = 0; n <= lastSample; ++n) {
        // A zero attack takes the 1.0 branch from the first sample, so there is no division by
        // zero.
        const double rise =
            n < attackSamples ? static_cast<double>(n) / static_cast<double>(attackSamples) : 1.0;
        if (n > releaseStart) fall *= releaseStep;
        // glide runs from 1 towards 0. Sliding from 440 to 880, a glide of 0.5 gives 660 Hz.
        const double freq = targetFreq + (tone.freq - targetFreq) * glide;
        glide *= glideStep;
        const double modulation = timbre.fmRatio > 0.0 ? fmIndex * std::sin(modPhase) : 0.0;
        fmIndex *= fmStep;

        double body = 0.0;
        double loudest = 0.0;
        for (std::size_t i = 0; i < partials.size(); ++i) {
            PartialState& p = partials[i];
            const double partialFreq = freq * timbre.partials[i].ratio;
            // At 44100 the limit is 19845 Hz. A muted partial still advances its phase and level
            // below, so it comes back in step if a slide brings it under the limit.
            if (partialFreq < kHighestPartial * rate) { // higher ones would fold back as false tones
                body += p.level * std::sin(p.phase + modulation);
                loudest = std::max(loudest, p.level);
            }
            advance(p.phase, kTwoPi * partialFreq / rate);
            p.level *= p.step;
        }
        if (noiseLevel > 0.0) {
            const double white = rng.uniform() * 2.0 - 1.0;
            // noiseSlow is a low-passed copy of the noise; subtracting it leaves the high-pass
            // part, which noiseBand then smooths from above.
            noiseSlow += highpass * (white - noiseSlow);
            noiseBand += lowpass * ((white - noiseSlow) - noiseBand);
            body += noiseLevel * noiseBand;
            loudest = std::max(loudest, noiseLevel);
            noiseLevel *= noiseStep;
        }
        // The test uses envelope levels rather than the sample value, since a sine passes through
        // zero while still sounding.
        if (n > attackSamples && loudest * fall < kSilent) break;

        const double value = tone.gain * rise * fall * body;
        for (int c = 0; c < track.channels; ++c)
            track.add(first + n, c, static_cast<float>(value * channelGain[c]));
        advance(modPhase, kTwoPi * freq * timbre.fmRatio / rate);
    }
}

// Unsigned arithmetic wraps harmlessly on large seeds. Seed 2 and index 3 give 15841; inserting a
// tone shifts the seeds, and so the noise, of those after it.
void renderTones(Track& track, const std::vector<Tone>& tones, std::uint32_t seed) {
    for (std::size_t i = 0; i < tones.size(); ++i)
        renderTone(track, tones[i], seed * 7919u + static_cast<std::uint32_t>(i));
}

// "Bb3" becomes semitone 11 - 1 = 10, then 12 * 4 + 10 = 58, eleven semitones below A4 (69), or
// about 233.1 Hz.
double noteFrequency(const char* name) {
    static constexpr int kSemitoneOfLetter[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G from C
    const std::string text(name);
    if (text.size() < 2 || text[0] < 'A' || text[0] > 'G') throw std::invalid_argument("bad note " + text);
    int semitone = kSemitoneOfLetter[text[0] - 'A'];
    std::size_t at = 1;
    if (text[at] == '#')
        semitone += 1, ++at;
    else if (text[at] == 'b')
        semitone -= 1, ++at;
    // Exactly one octave digit must remain, so "C#", "C10" and "C-1" are rejected.
    if (at + 1 != text.size() || text[at] < '0' || text[at] > '9')
        throw std::invalid_argument("bad note " + text);
    const int midi = 12 * (text[at] - '0' + 1) + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

} // namespace content::audio
