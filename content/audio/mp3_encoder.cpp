/*
 * Turns samples into MP3 bytes by running the `lame` program on files in `work` and reading its
 * output back. encodeMp3 first writes the samples to a WAV file, then takes the same path as a WAV
 * that already exists. The file names are fixed, so a folder serves one call at a time.
 */
#include "content/audio/mp3_encoder.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "content/audio/tool_runner.h"
#include "content/audio/wav_file.h"

namespace content::audio {

namespace {

// Constant bit rates: speech and effects in mono, the music in joint stereo.
int bitRateKbps(int rate, int channels) {
    // Stereo wins over the sample rate. Mono at 44100 Hz gets 96, at 22050 Hz 64.
    if (channels == 2) return 160;
    return rate > 32000 ? 96 : 64;
}

std::string kiloHertz(int rate) {
    char text[16];
    // %g drops trailing zeros: 44100 becomes "44.1" and 48000 becomes "48".
    std::snprintf(text, sizeof text, "%g", rate / 1000.0);
    return text;
}

} // namespace

std::vector<std::uint8_t> encodeWavFile(const std::filesystem::path& wav, int rate, int channels,
                                        const std::filesystem::path& work) {
    const std::filesystem::path mp3 = work / "encoded.mp3";
    runTool({"lame", "--quiet", "--noreplaygain", "-q", "2", "--cbr", "-b",
             std::to_string(bitRateKbps(rate, channels)), "-m", channels == 2 ? "j" : "m", "--resample",
             kiloHertz(rate), wav.string(), mp3.string()},
            (work / "lame.log").string());
    std::ifstream in(mp3, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::uint8_t> encodeMp3(const Track& track, const std::filesystem::path& work) {
    const std::filesystem::path wav = work / "synth.wav";
    writeWav(wav.string(), track);
    return encodeWavFile(wav, track.rate, track.channels, work);
}

} // namespace content::audio
