#include "engine/audio/audio_device.h"

#include "engine/platform/log.h"
#include "engine/platform/sdl_threads.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace ze::audio_device {
namespace {

// The device mixes (and decodes the music) on a thread of its own.
bool openMixer() {
    settleSdlBeforeThreads();
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) return false;
    Mix_AllocateChannels(kChannelCount);
    return true;
}

// The dummy driver consumes audio in real time without a device, so decoding, mixing and the
// channel bookkeeping behave exactly as with sound.
bool openSilent() {
    return SDL_AudioInit("dummy") == 0 && openMixer();
}

} // namespace

bool open(AudioOutput output) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log("audio: no audio subsystem (%s), sounds are not played", SDL_GetError());
        return false;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (output == AudioOutput::Device) {
        if (openMixer()) return true;
        log("audio: no audio device (%s), playing silently", Mix_GetError());
    }
    if (openSilent()) return true;
    log("audio: cannot open the dummy audio driver (%s), sounds are not played", Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

void close() {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

} // namespace ze::audio_device
