#include "engine/audio/audio_device.h"

#include "engine/platform/log.h"
#include "engine/platform/sdl_threads.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>

#ifdef __linux__
#include <fcntl.h>
#include <unistd.h>
#endif

namespace ze::audio_device {
namespace {

// The device mixes (and decodes the music) on a thread of its own.
bool openMixer() {
    settleSdlBeforeThreads();
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) return false;
    Mix_AllocateChannels(kChannelCount);
    return true;
}

// While a device is looked for, the sound libraries' own complaints are kept off stderr: with no
// sound card ALSA prints eight lines of its configuration errors. What went wrong comes back
// through Mix_GetError() and the engine logs it in one line.
#ifdef __linux__
class QuietStderr {
public:
    QuietStderr() {
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
        if (null >= 0) ::close(null);
    }
    ~QuietStderr() {
        if (saved_ < 0) return;
        dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_ = -1;
};
#else
struct QuietStderr {}; // elsewhere no library prints a device's failure
#endif

bool openDevice() {
    [[maybe_unused]] QuietStderr quiet;
    return openMixer();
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
        if (openDevice()) return true;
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
