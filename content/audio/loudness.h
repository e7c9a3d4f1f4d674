#pragma once
// Integrated loudness as broadcast meters measure it (K-weighted, 400 ms
// blocks overlapping by 75 %, absolute gate at -70 LUFS and relative gate
// 10 LU below), so that spoken lines, music and effects are levelled on the
// scale a listener hears rather than on their peaks.

#include "content/audio/track.h"

namespace content::audio {

// The game's sound levels. Every spoken line has the same integrated
// loudness (a mono line counted on both speakers); the music sits well under
// it so that a name is never drowned.
inline constexpr double kVoiceLufs = -16.0;
inline constexpr double kMusicLufs = kVoiceLufs - 8.0;
// Highest sample of a spoken line as the game decodes it, and before encoding,
// which leaves room for the decoder's overshoot; the music keeps more room
// for what plays over it.
inline constexpr double kVoiceDecodedPeakDb = -1.0;
inline constexpr double kVoicePeakDb = kVoiceDecodedPeakDb - 0.6;
inline constexpr double kMusicPeakDb = -6.0;

struct Loudness {
    // A mono track counts as played on both speakers, as the game plays it;
    // a track shorter than one block is measured as a single block.
    double integratedLufs;
    double peakDbfs; // largest sample magnitude
};

Loudness measureLoudness(const Track& track);

} // namespace content::audio

namespace content::audio {

// Scales the track to `lufs`; where a peak would pass `peakDb`, a smooth gain
// dip of a few milliseconds holds it down, and the level is made up again, so
// the result is within 0.1 LU of `lufs` with no sample above `peakDb`.
void levelTo(Track& track, double lufs, double peakDb);

} // namespace content::audio
