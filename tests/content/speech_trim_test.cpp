// Spoken lines are cut to start at once and end after their last sound, and
// the ends are found on the line as a 16 kHz listener hears it, so that a
// hiss the encoder's low pass removes does not count as the start.

#include "content/audio/track.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using content::audio::Track;

constexpr int kRate = 32000;

// Silence with a sine of `hz` and `amplitude` from `from` to `to` seconds.
Track burst(double seconds, double from, double to, double hz, double amplitude) {
    Track track = content::audio::makeTrack(kRate, 1, seconds, false);
    for (std::size_t f = 0; f < track.frames(); ++f) {
        const double t = static_cast<double>(f) / kRate;
        if (t >= from && t < to)
            track.samples[f] = static_cast<float>(amplitude * std::sin(2 * std::numbers::pi * hz * t));
    }
    return track;
}

double peak(const Track& track, double from = 0.0, double to = 1e9) {
    double largest = 0.0;
    const auto end = std::min(track.frames(), static_cast<std::size_t>(to * kRate));
    for (std::size_t f = static_cast<std::size_t>(from * kRate); f < end; ++f)
        largest = std::max(largest, std::fabs(static_cast<double>(track.samples[f])));
    return largest;
}

TEST(SpeechTrim, KeepsTheLeadBeforeTheFirstSoundAndTheTailAfterTheLast) {
    struct Case {
        const char* what;
        double seconds, from, to;
        double expectedSeconds; // lead 0.03 + sound + tail 0.06, cut or padded
    };
    for (const Case& c : {
             Case{"silence cut at both ends", 1.0, 0.3, 0.6, 0.39},
             Case{"a sound at the very start keeps no lead", 1.0, 0.0, 0.3, 0.36},
             Case{"a sound to the very end is padded with the tail", 0.5, 0.2, 0.5, 0.39},
         }) {
        SCOPED_TRACE(c.what);
        Track track = burst(c.seconds, c.from, c.to, 440.0, 0.5);
        content::audio::trimSpeech(track, track, 0.01, 0.03, 0.001, 0.06);
        EXPECT_NEAR(track.seconds(), c.expectedSeconds, 2.0 / kRate);
        const double lead = std::min(c.from, 0.03);
        if (lead > 0) {
            EXPECT_EQ(peak(track, 0.0, lead - 1.0 / kRate), 0.0) << "quiet until the sound";
        }
        EXPECT_GT(peak(track, lead, lead + 0.002), 0.4) << "the sound starts at once";
        EXPECT_GT(peak(track, track.seconds() - 0.06 - 0.002, track.seconds() - 0.06), 0.4)
            << "and ends whole";
        EXPECT_EQ(track.samples.back(), 0.0f) << "the tail is quiet";
    }
}

TEST(SpeechTrim, ASilentTrackIsLeftAsItIs) {
    Track track = burst(0.5, 0, 0, 0, 0);
    content::audio::trimSpeech(track, track, 0.01, 0.03, 0.001, 0.06);
    EXPECT_EQ(track.frames(), static_cast<std::size_t>(0.5 * kRate));
}

TEST(SpeechTrim, TheLowPassKeepsSpeechAndDropsWhatAListenerAt16kHzMisses) {
    EXPECT_NEAR(peak(content::audio::lowPassed(burst(0.5, 0, 0.5, 500.0, 0.5), 5000.0), 0.1), 0.5, 0.01);
    EXPECT_NEAR(peak(content::audio::lowPassed(burst(0.5, 0, 0.5, 5000.0, 0.5), 5000.0), 0.1),
                0.5 / std::sqrt(2.0), 0.01);
    EXPECT_LT(peak(content::audio::lowPassed(burst(0.5, 0, 0.5, 12000.0, 0.5), 5000.0), 0.1), 0.05);

    // A 12 kHz hiss over -40 dBFS from 0.1 s, the voice from 0.4 s: heard
    // through the low pass, the line starts just before the voice.
    Track line = burst(1.0, 0.1, 0.4, 12000.0, 0.03);
    const Track voice = burst(1.0, 0.4, 0.7, 300.0, 0.5);
    for (std::size_t f = 0; f < line.frames(); ++f)
        line.samples[f] += voice.samples[f];
    content::audio::trimSpeech(line, content::audio::lowPassed(line, 5000.0), 0.01, 0.03, 0.001, 0.06);
    EXPECT_NEAR(line.seconds(), 0.03 + 0.3 + 0.06, 0.005);
}

} // namespace
