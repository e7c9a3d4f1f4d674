/*
 * Adds the director's elapsed time to a base second to give the game's clock.
 */
#include "engine/platform/time_of_day.h"

#include "engine/core/director.h"

#include <cmath>

namespace ze {

namespace {

std::int64_t g_baseSeconds = 0;

} // namespace

void setTimeOfDayBase(std::int64_t epochSeconds) {
    g_baseSeconds = epochSeconds;
}

TimeOfDay timeOfDay() {
    // Rounding to whole microseconds before splitting keeps the two parts consistent: base 100 and
    // 2.5 s give 102 and 500000.
    auto micros = static_cast<std::int64_t>(std::llround(director().getTotalTime() * 1e6));
    return {g_baseSeconds + micros / 1000000, micros % 1000000};
}

} // namespace ze
