#include "content/audio/effects.h"

#include "content/audio/instruments.h"

namespace content::audio {

namespace {

using namespace instruments;

Tone tone(double start, double length, const char* note, double gain, const Timbre& timbre) {
    return {.start = start, .length = length, .freq = noteFrequency(note), .gain = gain, .timbre = &timbre};
}

Tone slide(double start, double length, double from, double to, double gain, const Timbre& timbre) {
    return {.start = start, .length = length, .freq = from, .freqEnd = to, .gain = gain, .timbre = &timbre};
}

// Rising chimes `step` seconds apart, each a little softer than the one before.
std::vector<Tone> chimes(double start, double step, std::initializer_list<const char*> notes, double gain) {
    std::vector<Tone> tones;
    double at = start;
    for (const char* note : notes) {
        tones.push_back(tone(at, 0.08, note, gain, kChime));
        at += step;
        gain *= 0.9;
    }
    return tones;
}

std::vector<Tone> joined(std::vector<Tone> first, const std::vector<Tone>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

} // namespace

const std::vector<EffectSound>& effectSounds() {
    static const std::vector<EffectSound> effects{
        // A round bubble pop: picking up a fruit part.
        {"fruit tap.mp3",
         {slide(0.0, 0.03, 480, 880, 1.0, kBubble), slide(0.035, 0.02, 960, 1500, 0.35, kBubble)},
         0.45},
        // A hollow wooden knock: picking up a vegetable part.
        {"Vegetable tap.mp3",
         {slide(0.0, 0.02, 760, 700, 1.0, kWoodblock), slide(0.0, 0.03, 330, 560, 0.6, kBubble)},
         0.45},
        // A soft click for every other button.
        {"other button.mp3",
         {slide(0.0, 0.02, 900, 1400, 1.0, kBubble), tone(0.0, 0.01, "A6", 0.15, kWoodblock)},
         0.4},
        // A part seats itself ("plop") and rings twice.
        {"fruit put.mp3",
         joined({slide(0.0, 0.04, 650, 260, 0.7, kBubble)}, chimes(0.05, 0.06, {"G5", "C6"}, 0.55)), 0.55},
        // The big play button: an upward whoop and a bright arpeggio.
        {"Play Button.mp3",
         joined({slide(0.0, 0.18, 260, 1050, 0.6, kWhoop)},
                chimes(0.08, 0.08, {"C5", "E5", "G5", "C6", "E6"}, 0.5)),
         0.6, 0.11, 0.3},
        // The fruit breaks apart: a soft puff and a scatter of twinkles, quiet under the voice.
        {"vegetable & fruit break sparkle.mp3",
         joined({slide(0.0, 0.05, 180, 120, 0.5, kPuff)},
                chimes(0.05, 0.065, {"E6", "C7", "G6", "A6", "D7", "E7", "G7"}, 0.3)),
         0.4, 0.09, 0.3},
        // A sparkle burst: a quick glissando up the pentatonic scale.
        {"particle.mp3", chimes(0.0, 0.035, {"C6", "D6", "E6", "G6", "A6", "C7", "D7", "E7"}, 0.32), 0.45,
         0.07, 0.35},
    };
    return effects;
}

Track renderEffect(const EffectSound& effect) {
    Track track = makeTrack(44100, 1, 0.1, false);
    renderTones(track, effect.tones, 11);
    if (effect.echoDelay > 0.0) addEcho(track, effect.echoDelay, effect.echoFeedback, 2);
    normalisePeak(track, effect.peak);
    trimTail(track, 0.0015);
    return track;
}

} // namespace content::audio
