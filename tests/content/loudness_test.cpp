// The loudness meter reads the reference tones as broadcast meters do, its
// gates leave pauses out, and levelling meets both the loudness and the
// peak ceiling, also for speech-like bursts with a far higher peak.

#include "content/audio/loudness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using content::audio::Track;

// A 997 Hz sine of `amplitude` on `channels` channels, `seconds` long, then `silence` seconds of nothing.
Track tone(int rate, int channels, double amplitude, double seconds, double silence = 0.0) {
    Track track = content::audio::makeTrack(rate, channels, 0.0, false);
    const auto frames = static_cast<std::size_t>(seconds * rate),
               quiet = static_cast<std::size_t>(silence * rate);
    for (std::size_t f = 0; f < frames + quiet; ++f)
        for (int c = 0; c < channels; ++c)
            track.samples.push_back(
                f < frames ? static_cast<float>(amplitude * std::sin(2 * std::numbers::pi * 997.0 * f / rate))
                           : 0.0f);
    return track;
}

TEST(Loudness, ReferenceTonesReadAsTheStandardSays) {
    struct Case {
        int rate, channels;
        double amplitude, silence, lufs;
    };
    // A full-scale 997 Hz sine on two channels reads 0 LUFS; a mono track is
    // played on both speakers, so it reads the same; a long pause is gated out
    // but for the blocks that straddle the tone's end (ffmpeg's ebur128 reads
    // the same -20.3).
    for (const Case c : {Case{48000, 2, 1.0, 0.0, 0.0}, Case{44100, 2, 0.1, 0.0, -20.0},
                         Case{32000, 1, 0.1, 0.0, -20.0}, Case{22050, 1, 0.1, 3.0, -20.3}}) {
        const content::audio::Loudness loudness =
            content::audio::measureLoudness(tone(c.rate, c.channels, c.amplitude, 2.0, c.silence));
        EXPECT_NEAR(loudness.integratedLufs, c.lufs, 0.06) << c.rate << " Hz, " << c.channels << " channels";
        EXPECT_NEAR(loudness.peakDbfs, 20 * std::log10(c.amplitude), 0.01);
    }
    // Shorter than one 400 ms block: measured as one block.
    EXPECT_NEAR(content::audio::measureLoudness(tone(32000, 1, 0.1, 0.3)).integratedLufs, -20.0, 0.1);
}

TEST(Loudness, LevellingMeetsTheTargetAndHoldsPeaksUnderTheCeiling) {
    // Quiet speech-like bursts with a few sharp clicks far above them.
    Track track = tone(32000, 1, 0.02, 1.2);
    for (std::size_t at : {3000u, 12000u, 30000u})
        track.samples[at] = 0.5f;
    content::audio::levelTo(track, -16.0, -1.6);
    const content::audio::Loudness loudness = content::audio::measureLoudness(track);
    EXPECT_NEAR(loudness.integratedLufs, -16.0, 0.1);
    EXPECT_LE(loudness.peakDbfs, -1.6 + 1e-4);
}

} // namespace
