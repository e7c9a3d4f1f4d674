/*
 * Advances the engine frame by frame until its own clock reaches a time.
 */
#include "stepping.h"

#include "engine/core/director.h"
#include "engine/core/engine.h"

namespace test_support {

double now() {
    return ze::director().getTotalTime();
}

void stepUntil(double time) {
    // The margin keeps rounding error from costing an extra frame.
    while (now() < time - 1e-6)
        ze::stepFrames(1);
}

void stepFor(double seconds) {
    stepUntil(now() + seconds);
}

} // namespace test_support
