#pragma once
// Background music and sound effects on SDL2_mixer.
//
// Every call is traced (`sound <file> <id>`, `stop <id>`, `stopall`, `music <file> loop|once`,
// `volume music|effects <v>`, `pause`, `resume`). File names resolve against the content dir.
// With no audio device the engine plays into SDL's dummy driver: silent, but files are still
// decoded, so a broken sound shows up as a log line in headless runs and tests.

#include <cstdint>
#include <memory>
#include <string>

namespace ze {

using SoundId = std::uint32_t;

enum class AudioOutput {
    Device, // the system's audio device; falls back to Silent when it cannot be opened
    Silent, // SDL's dummy driver: decodes and mixes in real time, plays nothing
};

class AudioEngine {
public:
    AudioEngine();
    ~AudioEngine();
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    // Opens the output. Optional: the first call opens it, Silent in a headless engine, else
    // Device. The engine's shutdown closes it.
    void open(AudioOutput output);
    // Stops everything and frees decoded sounds; call before SDL_Quit.
    void close();
    bool isOpen() const;

    // Music keeps playing at volume 0; only pause stops it from advancing.
    void playBackgroundMusic(const std::string& file, bool loop);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void setBackgroundMusicVolume(float volume); // 0..1
    float backgroundMusicVolume() const;
    bool isBackgroundMusicPlaying() const; // true while playing or paused

    // Plays once. The id is never 0 and never reused; a file that cannot be played still gets
    // an id, which stops nothing.
    SoundId playEffect(const std::string& file);
    // Stops the sound with this id if it still plays; an old id never stops a newer sound.
    void stopEffect(SoundId id);
    void stopAllEffects();
    void setEffectsVolume(float volume); // 0..1, applies to playing and later effects
    float effectsVolume() const;
    bool isEffectPlaying(SoundId id) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The process-wide audio engine.
AudioEngine& audio();

} // namespace ze
