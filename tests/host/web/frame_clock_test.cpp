// The browser host's frame clock: browser callbacks at the display's rate become whole fixed
// game steps, without drift, double steps from jitter, or a burst after a long gap.
#include "host/web/frame_clock.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr double kStep = 1.0 / 60;

// Steps taken for callbacks at the given gaps (seconds) after a first callback at 0.
std::vector<int> stepsFor(const std::vector<double>& gaps) {
    zanthorel::host::FrameClock clock;
    std::vector<int> steps{clock.advance(0, kStep)};
    double now = 0;
    for (double gap : gaps) {
        now += gap;
        steps.push_back(clock.advance(now, kStep));
    }
    return steps;
}

int total(const std::vector<int>& steps) {
    int sum = 0;
    for (int s : steps)
        sum += s;
    return sum;
}

TEST(WebFrameClock, SixtyHertzWithJitterStepsOncePerCallback) {
    std::vector<double> gaps;
    for (int i = 0; i < 120; ++i)
        gaps.push_back(kStep + (i % 2 ? 0.003 : -0.003));
    for (int steps : stepsFor(gaps))
        EXPECT_EQ(steps, 1);
}

TEST(WebFrameClock, KeepsGameTimeWithRealTimeAtOtherRates) {
    struct Case {
        double hz;
        int callbacks;
    };
    for (const Case c : {Case{120, 240}, Case{90, 180}, Case{30, 60}, Case{144, 288}}) {
        const std::vector<int> steps = stepsFor(std::vector<double>(c.callbacks, 1.0 / c.hz));
        // Two seconds of real time are two seconds of game time, give or take a step.
        EXPECT_NEAR(total(steps) - 1, 120, 1) << c.hz << " Hz";
        for (int s : steps)
            EXPECT_LE(s, c.hz < 60 ? 3 : 1) << c.hz << " Hz";
    }
}

TEST(WebFrameClock, LongGapIsNotMadeUpFor) {
    const std::vector<int> steps = stepsFor({kStep, 30.0, kStep, -1.0, kStep});
    EXPECT_EQ(steps[2], 15); // a quarter of a second at most
    EXPECT_EQ(steps[3], 1);
    EXPECT_EQ(steps[4], 0); // the clock going back takes no step
}

} // namespace
