/*
 * Turns the browser's callback times into whole game steps and carries the remainder over.
 */
#include "host/web/frame_clock.h"

#include <algorithm>
#include <cmath>

namespace zanthorel::host {

int FrameClock::advance(double nowSeconds, double step) {
    if (!started_ || step <= 0) {
        started_ = true;
        last_ = nowSeconds;
        return step > 0 ? 1 : 0; // the first frame draws at once
    }
    const double elapsed = std::max(0.0, nowSeconds - last_);
    last_ = nowSeconds;
    banked_ = std::min(banked_ + elapsed, kMaxLagSeconds);
    const int steps = static_cast<int>(std::floor(banked_ / step + 0.5));
    // May go negative: 16 ms banked against a 16.7 ms step leaves -0.7 ms.
    banked_ -= steps * step;
    return steps;
}

} // namespace zanthorel::host
