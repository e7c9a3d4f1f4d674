#include "engine/platform/sdl_threads.h"

#include <SDL.h>

namespace ze {

void settleSdlBeforeThreads() {
    // Any feature question makes SDL detect them all, with the SIMD alignment that every
    // surface's pixel allocation asks for.
    SDL_HasSSE2();
}

} // namespace ze
