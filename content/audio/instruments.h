#pragma once
// The timbres of our sounds, one palette shared by the music and the effects
// so that everything sounds like the same small toy orchestra.

#include "content/audio/synth.h"

namespace content::audio::instruments {

extern const Timbre kBell;      // glockenspiel: inharmonic, long shimmering ring
extern const Timbre kMarimba;   // soft wooden bar, quick decay
extern const Timbre kToyPiano;  // bright FM tine for melodies
extern const Timbre kPluckBass; // round plucked bass
extern const Timbre kKick;      // soft thump: a falling sine
extern const Timbre kShaker;    // high, short noise tick
extern const Timbre kSnap;      // finger-snap / soft clap noise
extern const Timbre kBubble;    // rising "bloop" of taps and clicks
extern const Timbre kWoodblock; // hollow knock
extern const Timbre kPuff;      // low breathy burst
extern const Timbre kChime;     // the bell with a short ring, for sparkles in effects
extern const Timbre kWhoop;     // slow upward slide of the play button

} // namespace content::audio::instruments
