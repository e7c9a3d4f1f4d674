// The ratio of two ways of drawing, taken so that the machine's load cannot favour either.
#pragma once

#include "engine/core/director.h"
#include "engine/render/renderer.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace bench {

// The two draws alternate, each going first in every other frame, so a change in the machine's
// load (other programs, llvmpipe's threads) hits both alike; `beforeFrame` runs before each
// pair. Every draw is finished by the driver before its time is taken. The ratio is that of the
// medians, first over second.
template <class BeforeFrame, class First, class Second>
double interleavedRatio(int frames, BeforeFrame beforeFrame, First first, Second second) {
    using Clock = std::chrono::steady_clock;
    auto timed = [](auto& draw) {
        const auto start = Clock::now();
        draw();
        ze::director().renderer()->finish();
        return std::chrono::duration<double>(Clock::now() - start).count();
    };
    auto median = [](std::vector<double> values) {
        std::sort(values.begin(), values.end());
        return values[values.size() / 2];
    };
    std::vector<double> a, b;
    for (int i = 0; i < frames; ++i) {
        beforeFrame();
        if (i % 2) {
            a.push_back(timed(first));
            b.push_back(timed(second));
        } else {
            b.push_back(timed(second));
            a.push_back(timed(first));
        }
    }
    return median(a) / median(b);
}

} // namespace bench
