/*
 * Builds the music loop from a score held in tables and renders it to one stereo track. The
 * melody, accompaniment and drum builders each walk the same 16 bars and turn beats into tones
 * with absolute start times, bar b starting at b * kBar seconds. The tune gets a track of its own
 * so that the echo touches nothing else, then it is mixed over the rest and the sum is levelled. A
 * chord missing from the table or a bar that does not fill four beats throws while the tones are
 * built.
 */
#include "content/audio/music.h"

#include <array>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "content/audio/instruments.h"
#include "content/audio/loudness.h"
#include "content/audio/synth.h"

namespace content::audio {

namespace {

constexpr double kBeat = 0.5; // 120 beats per minute
constexpr int kBeatsPerBar = 4;
// 2 seconds, so the 16 bars of the score make 32 seconds.
constexpr double kBar = kBeat * kBeatsPerBar;

// Bars refer to a chord by its name, which must match exactly. The notes are C strings because
// noteFrequency takes them that way.
struct Chord {
    std::string_view name;
    const char* bassRoot;
    const char* bassFifth;
    std::array<const char*, 4> arpeggio; // rising chord tones around middle C
};

// Each chord named in the score needs an entry here, or chordNamed throws.
constexpr std::array kChords{
    Chord{"C", "C3", "G2", {"C4", "E4", "G4", "C5"}},  Chord{"G", "G2", "D3", {"B3", "D4", "G4", "B4"}},
    Chord{"Am", "A2", "E3", {"A3", "C4", "E4", "A4"}}, Chord{"F", "F2", "C3", {"A3", "C4", "F4", "A4"}},
    Chord{"Em", "E2", "B2", {"B3", "E4", "G4", "B4"}}, Chord{"Dm", "D3", "A2", {"A3", "D4", "F4", "A4"}},
};

// One bar of the score: its chord and its tune as "NOTE:BEATS" words ("r" rests).
struct Bar {
    std::string_view chord;
    // The beats, rests included, must add up to exactly four.
    const char* tune;
    bool bells; // the glockenspiel doubles the tune an octave up
};

// Section A states the tune, section B answers it and turns back to the start.
constexpr std::array kScore{
    Bar{"C", "E5:1 G5:.5 E5:.5 C5:1 G4:1", false},        Bar{"G", "D5:1 B4:.5 D5:.5 G5:1.5 r:.5", false},
    Bar{"Am", "C5:1 E5:.5 A5:.5 G5:1 E5:1", false},       Bar{"F", "F5:.5 E5:.5 D5:.5 C5:.5 A4:2", false},
    Bar{"C", "E5:.5 E5:.5 G5:1 C6:1 G5:1", false},        Bar{"G", "B5:.5 A5:.5 G5:.5 D5:.5 G5:2", false},
    Bar{"F", "A5:1 G5:.5 F5:.5 E5:1 D5:1", false},        Bar{"G", "D5:.5 E5:.5 F5:.5 D5:.5 G5:2", false},
    Bar{"F", "A4:.5 C5:.5 F5:1 A5:1 F5:1", true},         Bar{"G", "G5:.5 F5:.5 E5:.5 D5:.5 B4:2", true},
    Bar{"Em", "E5:1 G5:.5 B5:.5 G5:1 E5:1", true},        Bar{"Am", "A5:1.5 G5:.5 E5:1 C5:1", true},
    Bar{"Dm", "D5:.5 F5:.5 A5:1 F5:.5 D5:.5 A4:1", true}, Bar{"G", "B4:.5 D5:.5 G5:1 F5:.5 D5:.5 B4:1", true},
    Bar{"C", "C5:.5 E5:.5 G5:.5 C6:.5 G5:1 E5:1", true},  Bar{"G", "D5:1 B4:.5 C5:.5 D5:2", false},
};

// Rhythm patterns within a bar, in beats.
struct Hit {
    // Counted from the start of the bar: beat 1.5 strikes 0.75 s into it.
    double beat;
    double length; // beats
    // Used as an array index without a check: 0 to 3 for the arpeggio, 0 or 1 for the bass.
    int pick;      // which note of the pattern's source (chord tone, bass note)
    // Multiplies the part's own level, so it sets accents within the bar only.
    double gain;
};

// Over a C chord this plays C4 G4 E4 G4 C5 G4 E4 G4, with the accents on beats 0 and 2.
constexpr std::array kArpeggio{
    Hit{0.0, 0.5, 0, 1.0}, Hit{0.5, 0.5, 2, 0.7}, Hit{1.0, 0.5, 1, 0.8}, Hit{1.5, 0.5, 2, 0.7},
    Hit{2.0, 0.5, 3, 0.9}, Hit{2.5, 0.5, 2, 0.7}, Hit{3.0, 0.5, 1, 0.8}, Hit{3.5, 0.5, 2, 0.7},
};
// Over a C chord: C3, C3, G2, C3, G2. Pick 0 is the root and pick 1 the fifth.
constexpr std::array kBassLine{
    Hit{0.0, 1.0, 0, 1.0}, Hit{1.5, 0.4, 0, 0.7}, Hit{2.0, 1.0, 1, 0.9},
    Hit{3.0, 0.4, 0, 0.7}, Hit{3.5, 0.4, 1, 0.6},
};

// A drum voice: the timbre, where in the bar it strikes, pitch and level.
struct DrumPart {
    // Not owned; it points at one of the shared instruments, which outlive the tones that copy the
    // pointer.
    const Timbre* timbre;
    std::vector<double> beats;
    double freq;
    double freqEnd;
    double gain;
    double pan;
};

const Chord& chordNamed(std::string_view name) {
    for (const Chord& chord : kChords)
        if (chord.name == name) return chord;
    throw std::invalid_argument("unknown chord " + std::string(name));
}

// Reads the tune word by word while `beat` keeps the position in the bar. "E5:1 G5:.5 E5:.5 C5:1
// G4:1" starts its notes at beats 0, 1, 1.5, 2 and 3, which is 0, 0.5, 0.75, 1 and 1.5 s after
// barStart. `octave` is a factor on the frequency, so 2.0 means one octave up.
void addTune(std::vector<Tone>& tones, const Bar& bar, double barStart, const Timbre& timbre, double gain,
             double octave, double pan) {
    std::istringstream words(bar.tune);
    double beat = 0.0;
    for (std::string word; words >> word;) {
        const std::size_t colon = word.find(':');
        const std::string note = word.substr(0, colon);
        // In a word without a colon, colon + 1 wraps to 0, so stod gets the whole word and throws
        // on a note name.
        const double beats = std::stod(word.substr(colon + 1));
        if (note != "r") {
            // The release starts at nine tenths of the written length, 0.45 s for a one-beat note,
            // so repeated notes stay apart.
            tones.push_back({.start = barStart + beat * kBeat,
                             .length = beats * kBeat * 0.9,
                             .freq = noteFrequency(note.c_str()) * octave,
                             .gain = gain,
                             .pan = pan,
                             .timbre = &timbre});
        }
        // Rests advance the position too, though they add no tone.
        beat += beats;
    }
    // The exact comparison works because the score uses multiples of half a beat, which a double
    // holds exactly. Lengths such as .333 would not add up to 4 and would be refused.
    if (beat != kBeatsPerBar) throw std::invalid_argument(std::string("bar of wrong length: ") + bar.tune);
}

// The bells replay the same tune string at double frequency and a much lower gain, so they follow
// any change to the tune by themselves.
std::vector<Tone> melodyTones() {
    std::vector<Tone> tones;
    for (std::size_t b = 0; b < kScore.size(); ++b) {
        const Bar& bar = kScore[b];
        const double start = static_cast<double>(b) * kBar;
        addTune(tones, bar, start, instruments::kToyPiano, 0.30, 1.0, 0.12);
        if (bar.bells) addTune(tones, bar, start, instruments::kBell, 0.07, 2.0, 0.3);
    }
    return tones;
}

std::vector<Tone> accompanimentTones() {
    std::vector<Tone> tones;
    for (std::size_t b = 0; b < kScore.size(); ++b) {
        const Chord& chord = chordNamed(kScore[b].chord);
        const double start = static_cast<double>(b) * kBar;
        for (const Hit& hit : kArpeggio)
            tones.push_back({.start = start + hit.beat * kBeat,
                             .length = hit.length * kBeat,
                             .freq = noteFrequency(chord.arpeggio[static_cast<std::size_t>(hit.pick)]),
                             .gain = 0.13 * hit.gain,
                             .pan = -0.35,
                             .timbre = &instruments::kMarimba});
        // The order must match the picks of kBassLine: root first, then fifth.
        const std::array bass{chord.bassRoot, chord.bassFifth};
        for (const Hit& hit : kBassLine)
            tones.push_back({.start = start + hit.beat * kBeat,
                             .length = hit.length * kBeat,
                             .freq = noteFrequency(bass[static_cast<std::size_t>(hit.pick)]),
                             .gain = 0.34 * hit.gain,
                             .pan = 0.0,
                             .timbre = &instruments::kPluckBass});
    }
    return tones;
}

// The strikes are the same in each bar. A freqEnd of 0 means no slide; only the kick falls, from
// 140 to 48 Hz. The second shaker row adds to the first, so the off-beats are struck twice and
// come out stronger.
std::vector<Tone> drumTones() {
    const std::vector<DrumPart> drums{
        {&instruments::kKick, {0.0, 2.0}, 140.0, 48.0, 0.42, 0.0},
        {&instruments::kSnap, {1.0, 3.0}, 1800.0, 0.0, 0.10, 0.1},
        {&instruments::kShaker, {0.0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 3.5}, 1000.0, 0.0, 0.045, 0.45},
        {&instruments::kShaker, {0.5, 1.5, 2.5, 3.5}, 1000.0, 0.0, 0.03, 0.45}, // off-beat lift
    };
    std::vector<Tone> tones;
    for (std::size_t b = 0; b < kScore.size(); ++b)
        for (const DrumPart& drum : drums)
            for (double beat : drum.beats)
                tones.push_back({.start = static_cast<double>(b) * kBar + beat * kBeat,
                                 .length = 0.02,
                                 .freq = drum.freq,
                                 .freqEnd = drum.freqEnd,
                                 .gain = drum.gain,
                                 .pan = drum.pan,
                                 .timbre = drum.timbre});
    return tones;
}

} // namespace

Track renderMusic() {
    const double seconds = static_cast<double>(kScore.size()) * kBar;
    // Has the same rate, channels and length as the other track, so the two line up when mixed.
    Track melody = makeTrack(44100, 2, seconds, true);
    renderTones(melody, melodyTones(), 1);
    addEcho(melody, 0.75 * kBeat, 0.28, 3); // a dotted-eighth echo gives the tune some air

    Track music = makeTrack(44100, 2, seconds, true);
    // Each group gets its own seed, so their noise does not start from the same one.
    renderTones(music, accompanimentTones(), 2);
    renderTones(music, drumTones(), 3);
    mixInto(music, melody, 1.0);
    // Must come after the mixing, since both loudness and peaks depend on the sum of all parts.
    levelTo(music, kMusicLufs, kMusicPeakDb); // background level: voices and effects stay on top
    return music;
}

} // namespace content::audio
