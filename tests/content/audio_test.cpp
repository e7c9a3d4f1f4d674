// Every sound of the game decodes the way the game decodes it (the mixer's
// MP3 decoder on the dummy audio driver), fits the time the game gives it,
// and stays at a child-safe level; the music loop has no seam.

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/level_catalogue.h"
#include "catalogue/level_resources.h"
#include "catalogue/resource_name.h"
#include "catalogue/voice_lines.h"
#include "content/common/output.h"

namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 2;

struct Decoded {
    bool ok = false;
    std::vector<float> samples; // interleaved stereo at kRate

    double seconds() const { return static_cast<double>(samples.size()) / (kRate * kChannels); }
    float peak() const {
        float largest = 0.0f;
        for (float s : samples)
            largest = std::max(largest, std::fabs(s));
        return largest;
    }
};

class AudioDevice : public ::testing::Environment {
public:
    void SetUp() override {
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        Mix_Init(MIX_INIT_MP3);
        ASSERT_EQ(Mix_OpenAudio(kRate, AUDIO_S16SYS, kChannels, 1024), 0) << Mix_GetError();
        int rate = 0, channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&rate, &format, &channels);
        ASSERT_TRUE(rate == kRate && format == AUDIO_S16SYS && channels == kChannels);
    }
    void TearDown() override {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_Quit();
    }
};
const auto* const kDevice = ::testing::AddGlobalTestEnvironment(new AudioDevice);

Decoded decode(const std::string& file) {
    Decoded decoded;
    const std::string path = std::string(ZANTHOREL_CONTENT_DIR) + "/" + file;
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (chunk == nullptr) return decoded;
    const auto* pcm = reinterpret_cast<const std::int16_t*>(chunk->abuf);
    decoded.samples.resize(chunk->alen / sizeof(std::int16_t));
    for (std::size_t i = 0; i < decoded.samples.size(); ++i)
        decoded.samples[i] = pcm[i] / 32768.0f;
    Mix_FreeChunk(chunk);
    decoded.ok = true;
    return decoded;
}

struct SoundCase {
    std::string file;
    double maxSeconds; // when the game cuts, replaces or talks over it
};

void PrintTo(const SoundCase& sound, std::ostream* out) {
    *out << '"' << sound.file << '"';
}

std::vector<SoundCase> allSounds() {
    std::vector<SoundCase> sounds{
        // Effects: a tap or click is replaced by the next one; the snap is
        // followed 0.3 s later by the sparkle; the play button changes the
        // screen after 1 s; the break plays under the instruction.
        {"fruit tap.mp3", 0.4}, {"Vegetable tap.mp3", 0.4}, {"other button.mp3", 0.4},
        {"fruit put.mp3", 0.6}, {"Play Button.mp3", 1.0},   {"vegetable & fruit break sparkle.mp3", 1.0},
        {"particle.mp3", 1.0},
    };
    // Voice lines: praise is over before the voice gate reopens, an
    // instruction before its sound action stops it, a name before the gate
    // that follows it reopens.
    for (const zanthorel::VoiceLine& line : zanthorel::praiseLines())
        sounds.push_back({line.file, line.seconds});
    for (zanthorel::Category category : zanthorel::kCategories) {
        const zanthorel::InstructionLines& instruction = zanthorel::instructionLines(category);
        for (const zanthorel::VoiceLine& line : {instruction.even, instruction.odd})
            sounds.push_back({line.file, line.seconds});
        for (const zanthorel::LevelEntry& level : zanthorel::categoryLevels(category))
            sounds.push_back(
                {zanthorel::resourceName(zanthorel::levelResources(category).spokenName, level.number),
                 zanthorel::kNameGateSeconds});
    }
    return sounds;
}

class EverySound : public ::testing::TestWithParam<SoundCase> {};

TEST_P(EverySound, DecodesFitsItsTimeAndIsNeitherSilentNorHarsh) {
    const SoundCase& sound = GetParam();
    const Decoded decoded = decode(sound.file);
    ASSERT_TRUE(decoded.ok) << sound.file << ": " << Mix_GetError();
    EXPECT_GT(decoded.seconds(), 0.1);
    EXPECT_LE(decoded.seconds(), sound.maxSeconds);
    EXPECT_GT(decoded.peak(), 0.2f) << "too quiet to hear over the music";
    EXPECT_LT(decoded.peak(), 0.95f) << "clipping or too loud";
}

INSTANTIATE_TEST_SUITE_P(Sounds, EverySound, ::testing::ValuesIn(allSounds()));

TEST(Music, LoopsForAtLeastThirtySecondsAtBackgroundLevel) {
    const Decoded music = decode("MUSIC.mp3");
    ASSERT_TRUE(music.ok) << Mix_GetError();
    EXPECT_GE(music.seconds(), 30.0);
    EXPECT_LT(music.peak(), 0.7f) << "the music must leave room for voices and effects";
    EXPECT_GT(music.peak(), 0.2f);
}

// Looping jumps from the last sample to the first. Notes cut off at the end
// show as a step far larger than the steps the music itself makes around that
// point; encoder padding or a silent start shows as a hush at either end.
TEST(Music, HasNoClickWhereItLoops) {
    const Decoded music = decode("MUSIC.mp3");
    ASSERT_TRUE(music.ok) << Mix_GetError();
    const std::size_t frames = music.samples.size() / kChannels;
    ASSERT_GT(frames, 2u * kRate);
    const std::size_t around = kRate / 100; // 10 ms on either side
    for (int c = 0; c < kChannels; ++c) {
        auto at = [&](std::size_t frame) { return music.samples[(frame % frames) * kChannels + c]; };
        float largestStep = 0.0f;
        for (std::size_t f = frames - around; f < frames + around; ++f)
            if (f != frames - 1) largestStep = std::max(largestStep, std::fabs(at(f + 1) - at(f)));
        const float seamStep = std::fabs(at(0) - at(frames - 1));
        EXPECT_LE(seamStep, 2.0f * largestStep + 0.002f) << "channel " << c;
        const std::size_t hush = kRate / 200; // 5 ms
        double startEnergy = 0.0, endEnergy = 0.0;
        for (std::size_t f = 0; f < hush; ++f) {
            startEnergy += at(f) * at(f);
            endEnergy += at(frames - 1 - f) * at(frames - 1 - f);
        }
        EXPECT_GT(std::sqrt(startEnergy / hush), 1e-3) << "silent start, channel " << c;
        EXPECT_GT(std::sqrt(endEnergy / hush), 1e-3) << "silent end, channel " << c;
    }
}

} // namespace
