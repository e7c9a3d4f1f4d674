#pragma once
// The clock of the game: seconds and microseconds since the epoch. It follows the director's
// simulated time from a base fixed at engine start (the real time with a window; a constant
// when headless, so headless runs replay exactly).

#include <cstdint>

namespace ze {

struct TimeOfDay {
    std::int64_t seconds;
    std::int64_t microseconds; // 0 .. 999999
};

TimeOfDay timeOfDay();
void setTimeOfDayBase(std::int64_t epochSeconds);

} // namespace ze
