#include "content/audio/voice.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "content/audio/mp3_encoder.h"
#include "content/audio/tool_runner.h"
#include "content/audio/wav_file.h"

namespace content::audio {

namespace {

// A warm, clear female voice, a little slower than adult speech.
constexpr const char* kVoice = "en-us+f4";
constexpr int kWordsPerMinute = 140;
constexpr int kPitch = 80;
constexpr int kFastestWordsPerMinute = 320;

constexpr double kLeadIn = 0.03;       // seconds of silence kept before the first sound ...
constexpr double kTail = 0.06;         // ... and after the last
constexpr double kMargin = 0.06;       // headroom for the encoder and decoder at the end
constexpr double kTargetRmsDb = -17.0; // speech level: clear, never harsh
constexpr double kPeakDb = -1.5;

struct Level {
    double rmsDb; // over the voiced parts only, so pauses do not count
    double peakDb;
};

double toDb(double amplitude) {
    return 20.0 * std::log10(std::max(amplitude, 1e-9));
}

Level measure(const Track& track) {
    const std::size_t window = static_cast<std::size_t>(track.rate / 50); // 20 ms
    double voicedEnergy = 0.0;
    std::size_t voicedSamples = 0;
    float peak = 0.0f;
    for (std::size_t start = 0; start < track.samples.size(); start += window) {
        const std::size_t end = std::min(track.samples.size(), start + window);
        double energy = 0.0;
        for (std::size_t i = start; i < end; ++i) {
            energy += static_cast<double>(track.samples[i]) * track.samples[i];
            peak = std::max(peak, std::fabs(track.samples[i]));
        }
        if (energy / static_cast<double>(end - start) > 1e-5) { // louder than -50 dB
            voicedEnergy += energy;
            voicedSamples += end - start;
        }
    }
    if (voicedSamples == 0) throw std::runtime_error("speech came out silent");
    return {toDb(std::sqrt(voicedEnergy / static_cast<double>(voicedSamples))), toDb(peak)};
}

std::string decimal(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

// Speaks at `wordsPerMinute` into `trimmed`: silence cut at both ends, a short pause kept.
Track speak(const VoiceLine& line, int wordsPerMinute, const std::filesystem::path& work) {
    const std::string raw = (work / "speech.wav").string();
    const std::string trimmed = (work / "trimmed.wav").string();
    const std::string log = (work / "speech.log").string();
    runTool({"espeak-ng", "-v", kVoice, "-s", std::to_string(wordsPerMinute), "-p", std::to_string(kPitch),
             "-w", raw, line.text},
            log);
    // -R: no random dither, so every run gives the same bytes.
    runTool({"sox", "-R", raw, trimmed, "highpass", "70", "silence", "1", "0.01", "0.1%", "reverse",
             "silence", "1", "0.01", "0.1%", "reverse", "pad", decimal(kLeadIn), decimal(kTail)},
            log);
    return readWav(trimmed);
}

} // namespace

std::vector<std::uint8_t> speakLine(const VoiceLine& line, const std::filesystem::path& work) {
    const double target = line.maxSeconds - kMargin;
    int wordsPerMinute = kWordsPerMinute;
    Track speech = speak(line, wordsPerMinute, work);
    while (speech.seconds() > target) {
        if (wordsPerMinute >= kFastestWordsPerMinute)
            throw std::runtime_error("\"" + line.text + "\" does not fit in " + decimal(line.maxSeconds) +
                                     " s");
        // Only the words speed up, not the fixed pauses; aim a little short.
        const double words = speech.seconds() - kLeadIn - kTail;
        const double ratio = words / std::max(target - kLeadIn - kTail, 0.1);
        wordsPerMinute = std::min(
            kFastestWordsPerMinute,
            std::max(wordsPerMinute + 5, static_cast<int>(std::ceil(wordsPerMinute * ratio * 1.03))));
        speech = speak(line, wordsPerMinute, work);
    }

    const Level level = measure(speech);
    const double gain = std::min(kTargetRmsDb - level.rmsDb, kPeakDb - level.peakDb);
    const std::string levelled = (work / "levelled.wav").string();
    runTool({"sox", "-R", (work / "trimmed.wav").string(), levelled, "gain", decimal(gain)},
            (work / "level.log").string());
    return encodeWavFile(levelled, speech.rate, speech.channels, work);
}

} // namespace content::audio
