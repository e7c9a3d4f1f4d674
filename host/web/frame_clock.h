// How many fixed game steps a browser frame takes. The browser calls back at the display's rate
// (60, 90, 120 Hz, or irregularly under load) while the game steps by its frame interval, so the
// real time since the last callback is banked and spent in whole steps. A step counts when at
// least half of it has been banked, so a 60 Hz display with a few milliseconds of jitter steps
// exactly once per callback instead of alternating between none and two.
#pragma once

#include "host/frame_lag.h"

namespace zanthorel::host {

class FrameClock {
public:
    // Longer gaps (a tab in the background, a debugger stop) are not made up for.
    static constexpr double kMaxLagSeconds = kMaxFrameLagSeconds;

    // Real time of this callback in seconds; returns the steps of `step` seconds to take now.
    int advance(double nowSeconds, double step);

private:
    bool started_ = false;
    double last_ = 0;
    double banked_ = 0;
};

} // namespace zanthorel::host
