/*
 * Measures how loud a track sounds and brings it to a wanted level. Each channel runs through two
 * filters, the squared results are averaged over overlapping blocks, and only blocks that pass two
 * gates count. Levelling changes the track in place and alternates between measuring, a plain gain
 * and a peak limiter, because limiting lowers the loudness again. The limiter also runs last, so
 * the peak bound holds on return.
 */
#include "content/audio/loudness.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace content::audio {

namespace {

// Second-order filter whose coefficients are already divided so that a0 is 1. z1 and z2 carry the
// past into the next step, so each channel needs a fresh instance and must feed its samples in
// order.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double z1 = 0.0, z2 = 0.0;

    double step(double x) {
        const double y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};

// The two K-weighting stages, designed for the track's own rate: a high
// shelf of +4 dB above about 1.7 kHz (the head's effect) and a high pass at 38 Hz.
Biquad highShelf(double rate) {
    const double k = std::tan(std::numbers::pi * 1681.974450955533 / rate);
    const double q = 0.7071752369554196;
    // The factor at the top of the band, about 1.585; a constant signal passes with a factor of 1.
    const double vh = std::pow(10.0, 3.999843853973347 / 20.0);
    const double vb = std::pow(vh, 0.4996667741545416);
    const double a0 = 1.0 + k / q + k * k;
    return {(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
            2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

// The numerator 1, -2, 1 sums to zero, so a constant offset in the samples adds no energy once the
// filter has settled.
Biquad highPass(double rate) {
    const double k = std::tan(std::numbers::pi * 38.13547087602444 / rate);
    const double q = 0.5003270373238773;
    const double a0 = 1.0 + k / q + k * k;
    return {1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

// The floor keeps the logarithm finite: a mean square of 0 gives about -200.7, well below the -70
// gate.
double lufs(double meanSquare) {
    return -0.691 + 10.0 * std::log10(std::max(meanSquare, 1e-20));
}

} // namespace

Loudness measureLoudness(const Track& track) {
    const std::size_t frames = track.frames();
    const auto channels = static_cast<std::size_t>(track.channels);
    // Per frame, the K-weighted energy summed over the channels.
    std::vector<double> energy(frames, 0.0);
    double peak = 0.0;
    for (std::size_t c = 0; c < channels; ++c) {
        Biquad shelf = highShelf(track.rate), pass = highPass(track.rate);
        for (std::size_t f = 0; f < frames; ++f) {
            const double x = track.samples[f * channels + c];
            peak = std::max(peak, std::fabs(x));
            const double y = pass.step(shelf.step(x));
            // A single channel stands for two speakers, so its energy counts twice, which reads
            // about 3 dB higher.
            energy[f] += channels == 1 ? 2.0 * y * y : y * y;
        }
    }

    // At 44100 Hz a block is 17640 frames and the hop 4410.
    const std::size_t block = static_cast<std::size_t>(std::lround(0.4 * track.rate));
    const std::size_t hop = block / 4;
    std::vector<double> blocks;
    if (frames < block) {
        double sum = 0.0;
        for (double e : energy)
            sum += e;
        blocks.push_back(frames == 0 ? 0.0 : sum / static_cast<double>(frames));
    } else {
        // Only whole blocks are taken, so fewer than one hop of frames at the end may go
        // unmeasured.
        for (std::size_t start = 0; start + block <= frames; start += hop) {
            double sum = 0.0;
            for (std::size_t f = start; f < start + block; ++f)
                sum += energy[f];
            blocks.push_back(sum / static_cast<double>(block));
        }
    }

    // Averages the energies of the blocks, not their decibel values. If no block is above the gate
    // it returns 0, which lufs() turns into its floor value.
    auto gatedMean = [&](double gateLufs) {
        double sum = 0.0;
        std::size_t count = 0;
        for (double b : blocks)
            if (lufs(b) > gateLufs) {
                sum += b;
                ++count;
            }
        return count == 0 ? 0.0 : sum / static_cast<double>(count);
    };
    // If the blocks above -70 average -20, the second pass keeps only those above -30. For a
    // silent track this gate falls far below -70, and the max in the next line holds it there.
    const double relativeGate = lufs(gatedMean(-70.0)) - 10.0;
    return {lufs(gatedMean(std::max(-70.0, relativeGate))), 20.0 * std::log10(std::max(peak, 1e-9))};
}

namespace {

// Holds every sample under `ceiling`: each frame's needed gain, taken as the
// least over a window around it and then averaged over the same window, so
// the gain moves smoothly and is never above what any frame needs.
void limitPeaks(Track& track, double ceiling) {
    const std::size_t frames = track.frames();
    const auto channels = static_cast<std::size_t>(track.channels);
    // 88 frames at 44100 Hz, so a window spans up to 177 frames.
    const auto reach = static_cast<std::size_t>(track.rate / 500); // 2 ms either side
    std::vector<double> needed(frames, 1.0);
    for (std::size_t f = 0; f < frames; ++f)
        for (std::size_t c = 0; c < channels; ++c) {
            const double magnitude = std::fabs(track.samples[f * channels + c]);
            // All channels of a frame share one gain, which keeps the stereo balance. With a
            // ceiling of 0.5, a sample of 0.8 needs 0.625.
            if (magnitude > ceiling) needed[f] = std::min(needed[f], ceiling / magnitude);
        }
    auto window = [&](const std::vector<double>& values, bool least) {
        std::vector<double> out(frames);
        for (std::size_t f = 0; f < frames; ++f) {
            // The window is cut short at both ends of the track; the test before the subtraction
            // keeps the unsigned index from wrapping.
            const std::size_t from = f < reach ? 0 : f - reach, to = std::min(frames - 1, f + reach);
            double acc = least ? 1.0 : 0.0;
            for (std::size_t g = from; g <= to; ++g)
                acc = least ? std::min(acc, values[g]) : acc + values[g];
            out[f] = least ? acc : acc / static_cast<double>(to - from + 1);
        }
        return out;
    };
    // The least must come first: each value averaged around a frame is then a minimum that already
    // includes that frame's need, so the average cannot exceed it. Averaging first would let a
    // lone peak through.
    const std::vector<double> gain = window(window(needed, true), false);
    for (std::size_t f = 0; f < frames; ++f)
        for (std::size_t c = 0; c < channels; ++c)
            track.samples[f * channels + c] = static_cast<float>(track.samples[f * channels + c] * gain[f]);
}

void scale(Track& track, double db) {
    const double factor = std::pow(10.0, db / 20.0);
    for (float& s : track.samples)
        s = static_cast<float>(s * factor);
}

} // namespace

void levelTo(Track& track, double lufs, double peakDb) {
    const double ceiling = std::pow(10.0, peakDb / 20.0);
    for (int round = 0; round < 8; ++round) {
        const double off = lufs - measureLoudness(track).integratedLufs;
        // Limiting in one round makes the next measurement lower, and that round makes up the
        // difference, for at most eight rounds.
        if (std::fabs(off) < 0.05) break;
        scale(track, off);
        limitPeaks(track, ceiling);
    }
    // Needed when the loop stops before any limiting, as for a track already at its level but with
    // peaks over the ceiling.
    limitPeaks(track, ceiling);
}

} // namespace content::audio
