/*
 * Defines the sound palette as constant parameter sets, with no logic beyond their construction.
 * Tones refer to these objects by address, so they have to live as long as anything that renders a
 * tone, which their static storage ensures. A field left out of an initialiser keeps the default
 * that Timbre gives it.
 */
#include "content/audio/instruments.h"

namespace content::audio::instruments {

// 2.76, 5.40 and 8.93 are not whole multiples of 1, unlike the 1, 2, 3 of the toy piano; this
// makes the bell inharmonic.
const Timbre kBell{
    .partials = {{1.0, 1.0, 1.0}, {2.76, 0.30, 0.45}, {5.40, 0.14, 0.25}, {8.93, 0.06, 0.15}},
    .attack = 0.002,
    .decay = 0.55,
    .release = 0.25,
};

const Timbre kMarimba{
    .partials = {{1.0, 1.0, 1.0}, {3.93, 0.22, 0.25}, {9.98, 0.05, 0.12}},
    .attack = 0.003,
    .decay = 0.32,
    .release = 0.08,
};

const Timbre kToyPiano{
    .partials = {{1.0, 1.0, 1.0}, {2.0, 0.25, 0.6}, {3.0, 0.08, 0.4}},
    .attack = 0.003,
    .decay = 0.7,
    .release = 0.12,
    .fmRatio = 1.0,
    .fmIndex = 1.6,
    .fmDecay = 0.12,
};

const Timbre kPluckBass{
    .partials = {{1.0, 1.0, 1.0}, {2.0, 0.45, 0.5}, {3.0, 0.18, 0.3}},
    .attack = 0.006,
    .decay = 0.4,
    .release = 0.06,
};

const Timbre kKick{
    .partials = {{1.0, 1.0, 1.0}},
    .attack = 0.002,
    .decay = 0.16,
    .release = 0.04,
    .glide = 0.025,
};

const Timbre kShaker{
    .partials = {},
    .attack = 0.004,
    .decay = 0.028,
    .release = 0.02,
    .noise = 1.0,
    .noiseHighpass = 5500.0,
    .noiseLowpass = 11000.0,
};

const Timbre kSnap{
    .partials = {{1.0, 0.15, 0.5}},
    .attack = 0.002,
    .decay = 0.055,
    .release = 0.03,
    .noise = 1.0,
    .noiseHighpass = 1100.0,
    .noiseLowpass = 4800.0,
};

const Timbre kBubble{
    .partials = {{1.0, 1.0, 1.0}, {2.0, 0.12, 0.5}},
    .attack = 0.003,
    .decay = 0.07,
    .release = 0.03,
    .glide = 0.035,
};

const Timbre kWoodblock{
    .partials = {{1.0, 1.0, 1.0}, {2.57, 0.35, 0.5}, {4.1, 0.12, 0.3}},
    .attack = 0.002,
    .decay = 0.06,
    .release = 0.03,
    .glide = 0.01,
};

const Timbre kPuff{
    .partials = {},
    .attack = 0.01,
    .decay = 0.12,
    .release = 0.06,
    .noise = 1.0,
    .noiseHighpass = 150.0,
    .noiseLowpass = 1400.0,
};

// Copies the partials of kBell, so a change there alters both. Objects in one file are initialised
// from top to bottom, so this definition has to stay below kBell.
const Timbre kChime{
    .partials = kBell.partials,
    .attack = 0.002,
    .decay = 0.2,
    .release = 0.06,
};

const Timbre kWhoop{
    .partials = {{1.0, 1.0, 1.0}, {2.0, 0.2, 0.6}},
    .attack = 0.01,
    .decay = 0.2,
    .release = 0.05,
    .glide = 0.09,
};

} // namespace content::audio::instruments
