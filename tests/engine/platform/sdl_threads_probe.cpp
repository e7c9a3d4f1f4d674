// A fresh process that starts the way the game does: pictures are handed to the decode queue
// before anything else asks SDL for anything. Then some threads make their first surfaces, each
// `offset` nanoseconds after the one before, as the decoders and the main thread do while the
// engine starts. Exits 1, saying why, when SDL can no longer convert the sound of an effect to
// the device's format afterwards.
#include "engine/render/picture_decode_queue.h"

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OFFSET_NS\n", argv[0]);
        return 2;
    }
    const long long offset = std::atoll(argv[1]);
    constexpr int kThreads = 3;

    // A picture that is not there: the queue's worker starts but never makes a surface, so the
    // threads below are the first to.
    ze::PictureDecodeQueue queue(1);
    std::string error;
    queue.take(queue.submit("/no such folder/picture.png", 64), error);

    using Clock = std::chrono::steady_clock;
    std::atomic<int> ready{0};
    std::atomic<Clock::rep> start{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([&, i] {
            if (ready.fetch_add(1) + 1 == kThreads) start = Clock::now().time_since_epoch().count();
            while (start.load() == 0) {
            }
            const Clock::rep at = start.load() + i * offset;
            while (Clock::now().time_since_epoch().count() < at) {
            }
            SDL_FreeSurface(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32));
        });
    }
    for (std::thread& thread : threads)
        thread.join();

    // What the mixer does with a mono 22.05 kHz effect for a stereo 44.1 kHz device.
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, 22050, AUDIO_S16SYS, 2, 44100) < 0) {
        std::printf("cannot convert a sound: %s\n", SDL_GetError());
        return 1;
    }
    return 0;
}
