#include "content/audio/voice.h"

#include <algorithm>
#include <cmath>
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

// Of the English voices Debian ships, the one a standard recogniser
// understands best on every line (docs/voice.md), a little slower than
// adult speech.
constexpr const char* kVoice = "voice_kal_diphone";
constexpr double kSpeed = 0.88;        // speech rate; 1 is the voice's normal pace
constexpr double kFastestSpeed = 1.3;  // a line that needs more than this is too long for its time

constexpr double kLeadIn = 0.02;  // seconds of silence kept before the first sound, so a line starts at once ...
constexpr double kTail = 0.06;    // ... and after the last
constexpr double kMargin = 0.06;  // headroom for the encoder and decoder at the end
constexpr double kShortest = 0.42; // a little more than one 400 ms loudness block

std::string decimal(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

void writeText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path);
    out << text;
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

// Speaks at `speed` into a track with the silence (under -40 dBFS) cut at
// both ends and a short pause kept.
Track speak(const VoiceLine& line, double speed, const std::filesystem::path& work) {
    const std::filesystem::path setup = work / "voice.scm", text = work / "line.txt";
    writeText(setup, "(" + std::string(kVoice) + ")\n" + synthesiserLexicon() +
                         "(Parameter.set 'Duration_Stretch " + decimal(1.0 / speed) + ")\n");
    writeText(text, line.text + "\n");
    const std::string raw = (work / "speech.wav").string();
    const std::string trimmed = (work / "trimmed.wav").string();
    const std::string log = (work / "speech.log").string();
    runTool({"text2wave", "-eval", setup.string(), text.string(), "-o", raw}, log);
    // -R: no random dither, so every run gives the same bytes.
    runTool({"sox", "-R", raw, trimmed, "highpass", "70", "silence", "1", "0.005", "1%", "reverse", "silence",
             "1", "0.005", "1%", "reverse", "pad", decimal(kLeadIn), decimal(kTail)},
            log);
    return readWav(trimmed);
}

} // namespace

std::vector<std::uint8_t> speakLine(const VoiceLine& line, const std::filesystem::path& work) {
    const double target = line.maxSeconds - kMargin;
    double speed = kSpeed;
    Track speech = speak(line, speed, work);
    while (speech.seconds() > target) {
        if (speed >= kFastestSpeed)
            throw std::runtime_error("\"" + line.text + "\" does not fit in " + decimal(line.maxSeconds) + " s");
        // Only the words speed up, not the fixed pauses; aim a little short.
        const double words = speech.seconds() - kLeadIn - kTail;
        const double ratio = words / std::max(target - kLeadIn - kTail, 0.1);
        speed = std::min(kFastestSpeed, std::max(speed + 0.02, speed * ratio * 1.03));
        speech = speak(line, speed, work);
    }
    // A short name is held to one loudness block with a longer pause, so that
    // every meter reads it like the longer lines.
    speech.samples.resize(std::max(speech.samples.size(), static_cast<std::size_t>(kShortest * speech.rate)), 0.0f);
    levelTo(speech, kVoiceLufs, kVoicePeakDb);
    return encodeMp3(speech, work);
}

} // namespace content::audio
