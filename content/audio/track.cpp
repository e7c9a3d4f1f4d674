/*
 * Creates, mixes and finishes interleaved sample buffers. Mixing and echoes go through Track::add,
 * so the wrap-or-grow rule lives in one place, while level scaling and tail trimming work on the
 * samples directly.
 */
#include "content/audio/track.h"

#include <algorithm>
#include <cmath>

namespace content::audio {

void Track::add(std::size_t frame, int channel, float value) {
    const std::size_t count = frames();
    if (looping) {
        // In a loop of 1000 frames, frame 1005 lands on frame 5. The loop must have at least one
        // frame, or the remainder would divide by zero.
        frame %= count;
    } else if (frame >= count) {
        // New samples start at zero, so a gap between the old end and this frame is silent and +=
        // works on fresh frames too.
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
    // At least one frame is allocated, which keeps the wrap in add() valid even for a loop of zero
    // seconds.
    track.samples.assign(std::max<std::size_t>(frames, 1) * static_cast<std::size_t>(channels), 0.0f);
    return track;
}

void normalisePeak(Track& track, double peak) {
    float largest = 0.0f;
    for (float s : track.samples)
        largest = std::max(largest, std::fabs(s));
    // A silent or empty track is left as it is, avoiding a division by zero.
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
    // Echoes read from this copy, because the track changes and may grow during the loop. Reading
    // the track itself would feed echoes back into later ones.
    const Track dry = track;
    const auto step = static_cast<std::size_t>(std::llround(delay * track.rate));
    double gain = 1.0;
    for (int r = 1; r <= repeats; ++r) {
        // A feedback of 0.5 gives gains of 0.5, 0.25 and 0.125 for the first three echoes.
        gain *= feedback;
        const std::size_t shift = step * static_cast<std::size_t>(r);
        for (std::size_t f = 0; f < dry.frames(); ++f)
            for (int c = 0; c < dry.channels; ++c)
                track.add(f + shift, c, static_cast<float>(gain * dry.samples[f * dry.channels + c]));
    }
}

void trimTail(Track& track, double threshold) {
    std::size_t end = track.frames();
    while (end > 0) {
        bool loud = false;
        // One channel above the threshold is enough to keep the whole frame.
        for (int c = 0; c < track.channels; ++c)
            loud = loud || std::fabs(track.samples[(end - 1) * track.channels + c]) > threshold;
        if (loud) break;
        --end;
    }
    track.samples.resize(end * static_cast<std::size_t>(track.channels));
    // The fade lasts 5 ms, 220 frames at 44100, or the whole track if that is shorter.
    const std::size_t fade = std::min<std::size_t>(end, static_cast<std::size_t>(track.rate / 200));
    for (std::size_t i = 0; i < fade; ++i) {
        // i counts back from the end: the last frame is multiplied by 0, and the gain rises
        // towards 1 further in.
        const float g = static_cast<float>(i) / static_cast<float>(fade);
        for (int c = 0; c < track.channels; ++c)
            track.samples[(end - 1 - i) * track.channels + c] *= g;
    }
}

} // namespace content::audio
