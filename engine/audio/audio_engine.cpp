/*
 * Plays one streamed music track and short decoded effects through SDL_mixer, with all state kept
 * in Impl. Calls that start sound, pause, resume or set a volume go through ready(), which opens
 * the output on first need; stop and query calls only check isOpen(), so they never open it. An
 * effect takes a fresh id, a chunk from the cache and a channel, and the owner table ties the id
 * to the channel so that a later stop finds it. Volumes are stored as 0..1 floats and handed to
 * the mixer again after each successful opening.
 */
#include "engine/audio/audio_engine.h"

#include "engine/audio/audio_device.h"
#include "engine/audio/channel_owners.h"
#include "engine/audio/effect_cache.h"
#include "engine/core/engine.h"
#include "engine/platform/file_reader.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/log.h"
#include "engine/platform/trace.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace ze {
namespace {

int mixerVolume(float volume) {
    // MIX_MAX_VOLUME is 128, so 0.25 becomes 32; rounding takes 0.7 (89.6) to 90, where a plain
    // cast would give 89.
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

float clampVolume(float volume) {
    return std::clamp(volume, 0.0f, 1.0f);
}

// Shortest form with at least one decimal: "1.0", "0.0", "0.25".
std::string formatVolume(float volume) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", volume);
    std::string formatted = text;
    // "%g" prints 1.0 as "1", which has no point, so ".0" is added; "0.25" stays as it is.
    if (formatted.find('.') == std::string::npos) formatted += ".0";
    return formatted;
}

} // namespace

struct AudioEngine::Impl {
    enum class State { Closed, Playing, Unavailable };
    State state = State::Closed;

    EffectCache effects;
    ChannelOwners<audio_device::kChannelCount> owners;
    SoundId lastId = 0;
    float effectsVolume = 1.0f;

    Mix_Music* music = nullptr;
    float musicVolume = 1.0f;

    // Opens on first use: silently in a headless engine, on the device otherwise.
    bool ready() {
        // Only Closed triggers an opening. After a failure the state is Unavailable, so later
        // calls return false at once instead of trying the device again, until close() resets it.
        if (state == State::Closed)
            open(isEngineInitialised() && isHeadless() ? AudioOutput::Silent : AudioOutput::Device);
        return state == State::Playing;
    }

    void open(AudioOutput output) {
        state = audio_device::open(output) ? State::Playing : State::Unavailable;
        if (isEngineInitialised()) addShutdownHook([this] { close(); });
        if (state != State::Playing) return;
        // Volumes set before the output was open, or kept from an earlier opening, take effect
        // here.
        Mix_Volume(-1, mixerVolume(effectsVolume));
        Mix_VolumeMusic(mixerVolume(musicVolume));
    }

    void close() {
        // Sounds are halted and their data freed while the mixer is still open;
        // audio_device::close() shuts SDL_mixer down, so it comes last. lastId is kept, so ids go
        // on counting after a reopening.
        if (state == State::Playing) {
            Mix_HaltChannel(-1);
            Mix_HaltMusic();
            freeMusic();
            effects.clear();
            audio_device::close();
        }
        owners.clear();
        state = State::Closed;
    }

    void freeMusic() {
        if (music) Mix_FreeMusic(music);
        music = nullptr;
    }

    SoundId nextId() {
        // Zero is skipped on wrap-around because channelOf() treats it as no sound.
        if (++lastId == 0) ++lastId;
        return lastId;
    }

    // A free channel, or the one whose sound is the oldest when all of them are busy.
    int pickChannel() const {
        for (int c = 0; c < audio_device::kChannelCount; ++c)
            if (!Mix_Playing(c)) return c;
        // With ids 40 to 71 on the 32 busy channels, the next sound takes over the channel of 40.
        return owners.oldest();
    }

    void playOn(const std::string& file, SoundId id) {
        std::string error;
        Mix_Chunk* chunk = effects.get(fullPathForFilename(file), error);
        if (!chunk) {
            log("audio: cannot play \"%s\": %s", file.c_str(), error.c_str());
            return;
        }
        const int channel = pickChannel();
        owners.claim(channel, id);
        // A channel keeps the volume of its previous sound, so set it on every play.
        Mix_Volume(channel, mixerVolume(effectsVolume));
        if (Mix_PlayChannel(channel, chunk, 0) < 0)
            log("audio: cannot play \"%s\": %s", file.c_str(), Mix_GetError());
    }
};

AudioEngine::AudioEngine() : impl_(std::make_unique<Impl>()) {}

// Closing needs SDL still running, which is not the case during static destruction.
AudioEngine::~AudioEngine() = default;

void AudioEngine::open(AudioOutput output) {
    impl_->close();
    impl_->open(output);
}

void AudioEngine::close() {
    impl_->close();
}

bool AudioEngine::isOpen() const {
    return impl_->state == Impl::State::Playing;
}

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    trace("music", file + (loop ? " loop" : " once"));
    if (!impl_->ready()) return;
    Mix_HaltMusic();
    // The old track goes before the new file is opened, so a file that fails to load leaves
    // silence and a null music pointer.
    impl_->freeMusic();
    FileError error;
    SDL_RWops* stream = openRegularFileStream(fullPathForFilename(file), FileKind::Sound, error);
    if (!stream) {
        log("audio: cannot play music \"%s\": %s", file.c_str(), error.text.c_str());
        return;
    }
    // The music streams from the file while it plays, and closes it when freed.
    impl_->music = Mix_LoadMUS_RW(stream, 1);
    if (!impl_->music) {
        log("audio: cannot play music \"%s\": %s", file.c_str(), Mix_GetError());
        return;
    }
    Mix_VolumeMusic(mixerVolume(impl_->musicVolume));
    // -1 repeats until halted, 1 plays the track once.
    if (Mix_PlayMusic(impl_->music, loop ? -1 : 1) != 0)
        log("audio: cannot play music \"%s\": %s", file.c_str(), Mix_GetError());
}

void AudioEngine::pauseBackgroundMusic() {
    trace("pause", "");
    if (impl_->ready()) Mix_PauseMusic();
}

void AudioEngine::resumeBackgroundMusic() {
    trace("resume", "");
    if (impl_->ready()) Mix_ResumeMusic();
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
    impl_->musicVolume = clampVolume(volume);
    trace("volume", "music " + formatVolume(impl_->musicVolume));
    if (impl_->ready()) Mix_VolumeMusic(mixerVolume(impl_->musicVolume));
}

float AudioEngine::backgroundMusicVolume() const {
    return impl_->musicVolume;
}

bool AudioEngine::isBackgroundMusicPlaying() const {
    return isOpen() && Mix_PlayingMusic();
}

SoundId AudioEngine::playEffect(const std::string& file) {
    // The id is drawn and traced even when nothing can play, so the trace reads the same with or
    // without an output.
    const SoundId id = impl_->nextId();
    trace("sound", file + " " + std::to_string(id));
    if (impl_->ready()) impl_->playOn(file, id);
    return id;
}

void AudioEngine::stopEffect(SoundId id) {
    trace("stop", std::to_string(id));
    if (!isOpen()) return;
    const int channel = impl_->owners.channelOf(id);
    if (channel >= 0) Mix_HaltChannel(channel);
}

void AudioEngine::stopAllEffects() {
    trace("stopall", "");
    if (isOpen()) Mix_HaltChannel(-1);
}

void AudioEngine::setEffectsVolume(float volume) {
    impl_->effectsVolume = clampVolume(volume);
    trace("volume", "effects " + formatVolume(impl_->effectsVolume));
    if (impl_->ready()) Mix_Volume(-1, mixerVolume(impl_->effectsVolume));
}

float AudioEngine::effectsVolume() const {
    return impl_->effectsVolume;
}

bool AudioEngine::isEffectPlaying(SoundId id) const {
    if (!isOpen()) return false;
    const int channel = impl_->owners.channelOf(id);
    return channel >= 0 && Mix_Playing(channel);
}

AudioEngine& audio() {
    static AudioEngine engine;
    return engine;
}

} // namespace ze
