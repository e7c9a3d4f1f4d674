#pragma once
// A block of float samples in [-1, 1], interleaved when stereo. A looping
// track is circular: whatever is written past its end wraps to its start,
// so the tails of the last notes ring on into the first bar and the loop
// point has no seam.

#include <cstddef>
#include <vector>

namespace content::audio {

struct Track {
    int rate = 44100;
    int channels = 1;
    bool looping = false;
    std::vector<float> samples;

    std::size_t frames() const { return samples.size() / static_cast<std::size_t>(channels); }
    double seconds() const { return static_cast<double>(frames()) / rate; }

    // Adds `value` to channel `channel` of frame `frame`; a looping track wraps
    // the frame, a one-shot track grows to hold it.
    void add(std::size_t frame, int channel, float value);
};

// A one-shot track of `seconds` length (it may still grow) or a loop of exactly that length.
Track makeTrack(int rate, int channels, double seconds, bool looping);

// Scales the track so that its largest magnitude is `peak`.
void normalisePeak(Track& track, double peak);

// Mixes `source` (same rate and channel count) into `target` at `gain`.
void mixInto(Track& target, const Track& source, double gain);

// Adds `repeats` echoes, `delay` seconds apart, each `feedback` times the one before.
void addEcho(Track& track, double delay, double feedback, int repeats);

// Drops the silent end of a one-shot track (below `threshold`) and fades the
// last few milliseconds so that it ends exactly on zero.
void trimTail(Track& track, double threshold);

// The track through a second-order low pass (Butterworth) at `cutoffHz`.
Track lowPassed(const Track& track, double cutoffHz);

// Cuts the silence around speech: keeps `lead` seconds before the first frame
// of `heard` above `startThreshold` and `tail` seconds after the last one
// above `endThreshold` (at most `startThreshold`), padding with silence where
// the track ends sooner. `heard` is the track as a meter hears it (the same
// length, e.g. low-passed). A track with no frame above `startThreshold` is
// left as it is.
void trimSpeech(Track& track, const Track& heard, double startThreshold, double lead, double endThreshold,
                double tail);

} // namespace content::audio
