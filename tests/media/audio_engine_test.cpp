/*
 * Plays generated silent WAV files through the audio engine of a headless build and watches the
 * outcome from several sides: the engine's own queries, the trace and log lines collected by the
 * fixture, and SDL_mixer's global state. The base SetUp has to run before the files are written,
 * because it chooses the folder that path() resolves against. Effects are followed by the id that
 * playEffect returns, which later stops and queries hand back, while music has a single slot
 * without ids. Several tests play a file that cannot be loaded and expect an id that is valid in
 * form but controls nothing.
 */
#include "engine/audio/audio_engine.h"

#include "media_fixture.h"
#include "tests/support/file_faults.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <fstream>

namespace {

using media_test::MediaTest;

// A silent mono 16-bit WAV, long enough that no sound ends by itself during a test (the dummy
// driver consumes audio in real time).
void writeWav(const std::string& path, int seconds = 20) {
    // At the default 20 seconds this gives 8000 * 20 = 160000 samples and 320000 data bytes. The
    // sizes are computed up front because the header that holds them is written before the
    // samples.
    const Uint32 rate = 8000, samples = rate * static_cast<Uint32>(seconds), dataBytes = samples * 2;
    SDL_RWops* out = SDL_RWFromFile(path.c_str(), "wb");
    // A fatal assertion returns from this helper alone, so the calling SetUp would carry on. It
    // also requires the function to return void.
    ASSERT_NE(out, nullptr);
    SDL_RWwrite(out, "RIFF", 1, 4);
    // The RIFF size counts what follows this field: 4 bytes for WAVE, 8 + 16 for the format chunk
    // and 8 for the data chunk's header make 36, then come the samples.
    SDL_WriteLE32(out, 36 + dataBytes);
    SDL_RWwrite(out, "WAVEfmt ", 1, 8);
    SDL_WriteLE32(out, 16);
    SDL_WriteLE16(out, 1); // PCM
    SDL_WriteLE16(out, 1); // mono
    SDL_WriteLE32(out, rate);
    // Bytes per second, 8000 * 2 = 16000. It has to agree with the next two fields, 2 bytes per
    // sample frame and 16 bits per sample.
    SDL_WriteLE32(out, rate * 2);
    SDL_WriteLE16(out, 2);
    SDL_WriteLE16(out, 16);
    SDL_RWwrite(out, "data", 1, 4);
    SDL_WriteLE32(out, dataBytes);
    for (Uint32 i = 0; i < samples; ++i)
        SDL_WriteLE16(out, 0);
    SDL_RWclose(out);
}

class AudioEngineTest : public MediaTest {
protected:
    void SetUp() override {
        MediaTest::SetUp();
        writeWav(path("tap.wav"));
        writeWav(path("put.wav"));
    }
    // Bound when the fixture object is constructed, before SetUp starts the engine, and used again
    // after a shutdown and restart, so ze::audio() has to refer to an object that outlives both.
    ze::AudioEngine& audio = ze::audio();
};

TEST_F(AudioEngineTest, PlaysSilentlyHeadlessAndTracesEveryCall) {
    const ze::SoundId id = audio.playEffect("tap.wav");
    EXPECT_TRUE(audio.isOpen());
    EXPECT_TRUE(audio.isEffectPlaying(id));
    audio.stopEffect(id);
    EXPECT_FALSE(audio.isEffectPlaying(id));
    audio.stopAllEffects();
    audio.setEffectsVolume(0.5f);
    audio.playBackgroundMusic("put.wav", true);
    audio.playBackgroundMusic("put.wav", false);
    audio.setBackgroundMusicVolume(0);
    audio.pauseBackgroundMusic();
    audio.resumeBackgroundMusic();
    audio.setEffectsVolume(1);

    // The whole list is compared in order, so a missing, extra or swapped line fails. The isOpen
    // and isEffectPlaying queries must leave no line, and whole volumes are traced with a decimal,
    // 0 as 0.0.
    const std::vector<std::string> expected = {"sound tap.wav " + std::to_string(id),
                                               "stop " + std::to_string(id),
                                               "stopall",
                                               "volume effects 0.5",
                                               "music put.wav loop",
                                               "music put.wav once",
                                               "volume music 0.0",
                                               "pause",
                                               "resume",
                                               "volume effects 1.0"};
    EXPECT_EQ(traces_, expected);
    EXPECT_TRUE(logs_.empty());
}

TEST_F(AudioEngineTest, IdsAreNeverZeroAndNeverReused) {
    std::vector<ze::SoundId> ids;
    // Even turns, starting with i = 0, ask for a missing file, so failed plays must take their ids
    // from the same rising sequence as successful ones.
    for (int i = 0; i < 40; ++i)
        ids.push_back(audio.playEffect(i % 2 ? "tap.wav" : "missing.wav"));
    for (std::size_t i = 0; i < ids.size(); ++i) {
        EXPECT_NE(ids[i], 0u);
        if (i > 0) {
            // A strict rise between neighbours rules out a repeat anywhere in the list, so no
            // pairwise comparison is needed.
            EXPECT_GT(ids[i], ids[i - 1]);
        }
    }
}

TEST_F(AudioEngineTest, AStaleIdNeverStopsANewerSoundOnItsChannel) {
    const ze::SoundId first = audio.playEffect("tap.wav");
    audio.stopEffect(first);
    // The channel is free again and the next sound takes it.
    const ze::SoundId second = audio.playEffect("put.wav");
    // If ids were matched by channel alone, stopping the old id here would silence the second
    // sound.
    audio.stopEffect(first);
    EXPECT_TRUE(audio.isEffectPlaying(second));
    EXPECT_FALSE(audio.isEffectPlaying(first));
    audio.stopEffect(second);
    EXPECT_FALSE(audio.isEffectPlaying(second));
}

TEST_F(AudioEngineTest, OverlappingEffectsDoNotCutEachOther) {
    std::vector<ze::SoundId> ids;
    for (int i = 0; i < 16; ++i)
        ids.push_back(audio.playEffect("tap.wav"));
    for (const ze::SoundId id : ids)
        EXPECT_TRUE(audio.isEffectPlaying(id));
    // Once every channel is busy the oldest sound gives way; the newest keep playing.
    for (int i = 0; i < 40; ++i)
        ids.push_back(audio.playEffect("put.wav"));
    // By now 16 + 40 = 56 sounds have been started, and the first of them must have lost its
    // channel.
    EXPECT_FALSE(audio.isEffectPlaying(ids.front()));
    // These are indexes 40 to 55, the last 16 started.
    for (std::size_t i = ids.size() - 16; i < ids.size(); ++i)
        EXPECT_TRUE(audio.isEffectPlaying(ids[i]));
    audio.stopAllEffects();
    for (const ze::SoundId id : ids)
        EXPECT_FALSE(audio.isEffectPlaying(id));
}

TEST_F(AudioEngineTest, EffectsVolumeAppliesToPlayingAndLaterEffects) {
    const ze::SoundId playing = audio.playEffect("tap.wav");
    audio.setEffectsVolume(0.25f);
    // The volume argument -1 queries without setting. MIX_MAX_VOLUME is 128, so 32 is expected,
    // and an average of 32 needs the idle channels turned down along with the playing one.
    EXPECT_EQ(Mix_Volume(-1, -1), MIX_MAX_VOLUME / 4); // the average over every channel
    audio.setEffectsVolume(0);
    const ze::SoundId later = audio.playEffect("put.wav");
    EXPECT_EQ(Mix_Volume(-1, -1), 0);
    EXPECT_TRUE(audio.isEffectPlaying(playing));
    EXPECT_TRUE(audio.isEffectPlaying(later)); // silent, but playing
    audio.setEffectsVolume(1);
}

TEST_F(AudioEngineTest, MissingOrUndecodableFilesLogOnceAndGetAnIdThatStopsNothing) {
    // The file exists and begins with the right tag, so it fails in decoding, whereas missing.wav
    // fails in opening.
    std::ofstream(path("broken.wav")) << "RIFF but nothing of a wave";
    const ze::SoundId good = audio.playEffect("tap.wav");
    for (const char* name : {"missing.wav", "broken.wav"}) {
        const ze::SoundId bad = audio.playEffect(name);
        EXPECT_NE(bad, 0u);
        EXPECT_EQ(logsAbout(name), 1u) << name;
        EXPECT_FALSE(audio.isEffectPlaying(bad));
        audio.stopEffect(bad);
        EXPECT_TRUE(audio.isEffectPlaying(good));
    }
    audio.playBackgroundMusic("missing.mp3", true);
    EXPECT_EQ(logsAbout("missing.mp3"), 1u);
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
}

TEST_F(AudioEngineTest, DecodesAnEffectOnce) {
    audio.playEffect("tap.wav");
    // With the file gone, the second play can only succeed from data kept since the first.
    std::filesystem::remove(path("tap.wav"));
    const ze::SoundId again = audio.playEffect("tap.wav");
    EXPECT_TRUE(audio.isEffectPlaying(again));
    EXPECT_TRUE(logs_.empty());
}

TEST_F(AudioEngineTest, MusicKeepsPlayingAtVolumeZeroAndPauses) {
    audio.playBackgroundMusic("put.wav", true);
    audio.setBackgroundMusicVolume(0);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ(audio.backgroundMusicVolume(), 0.0f);
    audio.pauseBackgroundMusic();
    EXPECT_EQ(Mix_PausedMusic(), 1);
    // Paused music still counts as playing, although SDL_mixer reports it as paused.
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.resumeBackgroundMusic();
    EXPECT_EQ(Mix_PausedMusic(), 0);
    audio.setBackgroundMusicVolume(1);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);
}

TEST_F(AudioEngineTest, ClosesWithTheEngineAndReopensOnNextUse) {
    audio.playEffect("tap.wav");
    ze::shutdownEngine();
    EXPECT_FALSE(audio.isOpen());
    ze::EngineConfig config;
    // The same folders as in the base SetUp, so put.wav is found again. TearDown later shuts down
    // this second engine.
    config.contentDir = dir_.string();
    config.writableDir = (dir_ / "data").string();
    ASSERT_TRUE(ze::initEngine(config));
    EXPECT_TRUE(audio.isEffectPlaying(audio.playEffect("put.wav")));
}

// A sound that is no file: the old loader blocked for ever on a FIFO and read a device or a
// huge sparse file until the memory ran out.
TEST_F(AudioEngineTest, SoundsThatAreNoFileLogOnceAndPlayNothing) {
    for (const auto& special : kSpecialFiles) {
        makeSpecialFile(path("odd.wav"), special.kind);
        makeSpecialFile(path("odd.mp3"), special.kind);
        // Cleared on each pass so that the counts of one below belong to this kind of file alone.
        logs_.clear();
        const ze::SoundId effect = audio.playEffect("odd.wav");
        EXPECT_FALSE(audio.isEffectPlaying(effect)) << special.label;
        audio.playBackgroundMusic("odd.mp3", true);
        EXPECT_FALSE(audio.isBackgroundMusicPlaying()) << special.label;
        EXPECT_EQ(logsAbout("odd.wav"), 1u) << special.label;
        EXPECT_EQ(logsAbout("odd.mp3"), 1u) << special.label;
    }
}

} // namespace
