/*
 * Builds and edits float tracks in memory. makeTrack allocates silence, and mixInto and addEcho
 * write through add, so wrapping a loop and growing a one-shot track happen in one place. The
 * level, filter and trim functions work on the sample vector directly. Samples are interleaved
 * throughout: channel c of frame f lies at f * channels + c.
 */
#include "content/audio/track.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content::audio {

void Track::add(std::size_t frame, int channel, float value) {
    const std::size_t count = frames();
    if (looping) {
        // In a loop of 100 frames, frame 130 lands on frame 30.
        frame %= count;
    } else if (frame >= count) {
        // Frames skipped over become silence: writing frame 149 of a 100-frame track makes it 150
        // frames long.
        samples.resize((frame + 1) * static_cast<std::size_t>(channels), 0.0f);
    }
    samples[frame * static_cast<std::size_t>(channels) + static_cast<std::size_t>(channel)] += value;
}

Track makeTrack(int rate, int channels, double seconds, bool looping) {
    Track track;
    track.rate = rate;
    track.channels = channels;
    track.looping = looping;
    const auto frames = static_cast<std::size_t>(std::llround(seconds * rate));
    // At least one frame even for zero seconds, because add takes the frame modulo the length of a
    // loop.
    track.samples.assign(std::max<std::size_t>(frames, 1) * static_cast<std::size_t>(channels), 0.0f);
    return track;
}

void normalisePeak(Track& track, double peak) {
    float largest = 0.0f;
    for (float s : track.samples)
        largest = std::max(largest, std::fabs(s));
    // Silence has no peak to scale from; dividing by zero would turn the samples into NaN.
    if (largest <= 0.0f) return;
    const auto factor = static_cast<float>(peak / largest);
    for (float& s : track.samples)
        s *= factor;
}

void mixInto(Track& target, const Track& source, double gain) {
    const std::size_t frames = source.frames();
    for (std::size_t f = 0; f < frames; ++f)
        for (int c = 0; c < source.channels; ++c)
            target.add(f, c, static_cast<float>(gain * source.samples[f * source.channels + c]));
}

void addEcho(Track& track, double delay, double feedback, int repeats) {
    // The echoes read from a copy, since the track changes as they are added and would otherwise
    // echo its own echoes.
    const Track dry = track;
    const auto step = static_cast<std::size_t>(std::llround(delay * track.rate));
    double gain = 1.0;
    for (int r = 1; r <= repeats; ++r) {
        // With feedback 0.5 the repeats have gains 0.5, 0.25 and 0.125, at one, two and three
        // steps.
        gain *= feedback;
        const std::size_t shift = step * static_cast<std::size_t>(r);
        for (std::size_t f = 0; f < dry.frames(); ++f)
            for (int c = 0; c < dry.channels; ++c)
                track.add(f + shift, c, static_cast<float>(gain * dry.samples[f * dry.channels + c]));
    }
}

namespace {

bool frameAbove(const Track& track, std::size_t frame, double threshold) {
    for (int c = 0; c < track.channels; ++c)
        if (std::fabs(track.samples[frame * track.channels + c]) > threshold) return true;
    return false;
}

} // namespace

Track lowPassed(const Track& track, double cutoffHz) {
    // The bilinear-transform biquad with Q = 1/sqrt(2).
    const double w = 2 * std::numbers::pi * cutoffHz / track.rate;
    const double alpha = std::sin(w) / std::numbers::sqrt2, cosine = std::cos(w), a0 = 1 + alpha;
    const double b0 = (1 - cosine) / 2 / a0, b1 = (1 - cosine) / a0, a1 = -2 * cosine / a0,
                 a2 = (1 - alpha) / a0;
    Track filtered = track;
    for (int c = 0; c < track.channels; ++c) {
        // Each channel starts from a silent history, so none carries over from the channel before.
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        for (std::size_t f = 0; f < track.frames(); ++f) {
            float& sample = filtered.samples[f * track.channels + c];
            const double x = sample, y = b0 * x + b1 * x1 + b0 * x2 - a1 * y1 - a2 * y2;
            // The older values move first; otherwise x2 and y2 would receive the current sample
            // instead of the previous one.
            x2 = x1, x1 = x, y2 = y1, y1 = y;
            sample = static_cast<float>(y);
        }
    }
    return filtered;
}

void trimSpeech(Track& track, const Track& heard, double startThreshold, double lead, double endThreshold,
                double tail) {
    const std::size_t frames = track.frames();
    std::size_t first = 0;
    while (first < frames && !frameAbove(heard, first, startThreshold))
        ++first;
    if (first == frames) return;
    std::size_t last = frames - 1;
    // Stopping at first keeps at least that frame, whatever endThreshold is.
    while (last > first && !frameAbove(heard, last, endThreshold))
        --last;
    const auto leadFrames = static_cast<std::size_t>(std::llround(lead * track.rate));
    const auto tailFrames = static_cast<std::size_t>(std::llround(tail * track.rate));
    // The frame counts are unsigned, so a lead longer than the available start is cut to 0 rather
    // than wrapping around.
    const std::size_t begin = first > leadFrames ? first - leadFrames : 0;
    const std::size_t end = last + 1 + tailFrames;
    const auto channels = static_cast<std::size_t>(track.channels);
    std::vector<float> kept(track.samples.begin() + static_cast<std::ptrdiff_t>(begin * channels),
                            track.samples.begin() +
                                static_cast<std::ptrdiff_t>(std::min(end, frames) * channels));
    // Fills in the part of the tail beyond the track: with 1000 frames, begin 100 and end 1050,
    // 900 frames are copied and 50 silent ones added.
    kept.resize((end - begin) * channels, 0.0f);
    track.samples = std::move(kept);
}

void trimTail(Track& track, double threshold) {
    std::size_t end = track.frames();
    // A track with no loud frame shrinks to nothing, and the fade is then empty too.
    while (end > 0) {
        bool loud = false;
        for (int c = 0; c < track.channels; ++c)
            loud = loud || std::fabs(track.samples[(end - 1) * track.channels + c]) > threshold;
        if (loud) break;
        --end;
    }
    track.samples.resize(end * static_cast<std::size_t>(track.channels));
    // A 200th of a second, 220 frames at 44100 Hz, or the whole track if shorter.
    const std::size_t fade = std::min<std::size_t>(end, static_cast<std::size_t>(track.rate / 200));
    for (std::size_t i = 0; i < fade; ++i) {
        // Counted back from the end: the last frame gets 0, the one before it 1/fade.
        const float g = static_cast<float>(i) / static_cast<float>(fade);
        for (int c = 0; c < track.channels; ++c)
            track.samples[(end - 1 - i) * track.channels + c] *= g;
    }
}

} // namespace content::audio
