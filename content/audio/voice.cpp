#include "content/audio/voice.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>

#include "content/audio/lexicon.h"
#include "content/audio/loudness.h"
#include "content/audio/mp3_encoder.h"
#include "content/audio/tool_runner.h"
#include "content/audio/wav_file.h"

namespace content::audio {

namespace {

// festival's female HTS voice (Debian's festvox-us-slt-hts): of the English
// voices Debian ships, the natural one, and a standard recogniser hears it
// within the goals on every kind of line (docs/voice.md).
constexpr const char* kVoice = "voice_cmu_us_slt_arctic_hts";

// How each kind of line is said: its speech rate (1 is the voice's normal
// pace; all a little slower than adult speech, the instructions most) and a
// pitch raise in cents that makes the praise brighter. Two semitones, or
// names at 0.8, made the recogniser miss far more words; instructions at 0.9
// lost the first syllable of "Attach" (docs/voice.md).
struct Delivery {
    double speed;
    int cents;
};

Delivery deliveryOf(LineKind kind) {
    switch (kind) {
    case LineKind::Praise:
        return {0.95, 100};
    case LineKind::Instruction:
        return {0.85, 0};
    case LineKind::Name:
        return {0.9, 0};
    }
    return {1.0, 0};
}

constexpr double kFastestSpeed = 1.3; // a line that needs more than this is too long for its time

// The line starts this long before its first sound over -40 dBFS, so that it
// starts at once but keeps the quiet onset of a first consonant; it ends
// this long after its last sound over -60 dBFS, so that a final consonant
// fades out whole. Both ends are found on the line low-passed at 5 kHz, as
// the encoder and a 16 kHz listener (the recogniser) leave a first "f" or
// "p". Cutting at -40 dBFS at both ends, unfiltered, lost the "p" of Pea,
// Peach and Plum and the "t" of Date to the recogniser.
constexpr double kLeadIn = 0.03;
constexpr double kStartLevel = 0.01; // -40 dBFS
constexpr double kHeardBandHz = 5000.0;
constexpr double kTail = 0.06;
constexpr double kEndLevel = 0.001; // -60 dBFS
constexpr double kMargin = 0.06;    // headroom for the encoder and decoder at the end
constexpr double kShortest = 0.42;  // a little more than one 400 ms loudness block

std::string decimal(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

// A Scheme string literal.
std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

std::filesystem::path speechFile(const std::filesystem::path& work, std::size_t index) {
    return work / ("speech" + std::to_string(index) + ".wav");
}

// One festival run that speaks lines[i] at speeds[i] into speechFile(work, i)
// for every index in `which`.
void synthesise(std::span<const VoiceLine> lines, const std::vector<double>& speeds,
                const std::vector<std::size_t>& which, const std::filesystem::path& work) {
    std::string script = "(" + std::string(kVoice) + ")\n" + synthesiserLexicon() +
                         "(set! zc_engine_params hts_engine_params)\n";
    for (std::size_t i : which) {
        // The HTS engine takes its speed from its own parameters, not festival's duration stretch.
        script +=
            "(set! hts_engine_params (append zc_engine_params '((\"-r\" " + decimal(speeds[i]) + "))))\n";
        script += "(utt.save.wave (utt.synth (Utterance Text " + quoted(lines[i].text) + ")) " +
                  quoted(speechFile(work, i).string()) + " 'riff)\n";
    }
    const std::filesystem::path path = work / "lines.scm";
    std::ofstream out(path);
    out << script;
    out.close();
    if (!out) throw std::runtime_error("cannot write " + path.string());
    runTool({"festival", "--batch", path.string()}, (work / "festival.log").string());
}

// The spoken line raised by its delivery's pitch, levelled and trimmed.
Track shape(const VoiceLine& line, const std::filesystem::path& speech, const std::filesystem::path& work) {
    std::filesystem::path source = speech;
    if (const int cents = deliveryOf(line.kind).cents; cents != 0) {
        source = work / "raised.wav";
        // -R: no random dither, so every run gives the same bytes.
        runTool({"sox", "-R", speech.string(), source.string(), "pitch", std::to_string(cents)},
                (work / "sox.log").string());
    }
    Track track = readWav(source.string());
    levelTo(track, kVoiceLufs, kVoicePeakDb);
    trimSpeech(track, lowPassed(track, kHeardBandHz), kStartLevel, kLeadIn, kEndLevel, kTail);
    // A short name is held to one loudness block with a longer pause, so that
    // every meter reads it like the longer lines; levelled again for that.
    track.samples.resize(std::max(track.samples.size(), static_cast<std::size_t>(kShortest * track.rate)),
                         0.0f);
    levelTo(track, kVoiceLufs, kVoicePeakDb);
    return track;
}

} // namespace

std::vector<EncodedSound> speakLines(std::span<const VoiceLine> lines, const std::filesystem::path& work) {
    std::vector<double> speeds;
    std::vector<std::size_t> pending;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        speeds.push_back(deliveryOf(lines[i].kind).speed);
        pending.push_back(i);
    }
    std::vector<Track> tracks(lines.size());
    while (!pending.empty()) {
        synthesise(lines, speeds, pending, work);
        std::vector<std::size_t> tooLong;
        for (std::size_t i : pending) {
            try {
                tracks[i] = shape(lines[i], speechFile(work, i), work);
            } catch (const std::runtime_error& error) {
                throw std::runtime_error("\"" + lines[i].text + "\": " + error.what());
            }
            const double target = lines[i].maxSeconds - kMargin;
            if (tracks[i].seconds() <= target) continue;
            if (speeds[i] >= kFastestSpeed)
                throw std::runtime_error("\"" + lines[i].text + "\" does not fit in " +
                                         decimal(lines[i].maxSeconds) + " s");
            // Only the words speed up, not the fixed pauses; aim a little short.
            const double words = tracks[i].seconds() - kLeadIn - kTail;
            const double ratio = words / std::max(target - kLeadIn - kTail, 0.1);
            speeds[i] = std::min(kFastestSpeed, std::max(speeds[i] + 0.02, speeds[i] * ratio * 1.03));
            tooLong.push_back(i);
        }
        pending = tooLong;
    }
    std::vector<EncodedSound> spoken;
    for (std::size_t i = 0; i < lines.size(); ++i)
        spoken.push_back({lines[i].file, encodeMp3(tracks[i], work)});
    return spoken;
}

} // namespace content::audio
