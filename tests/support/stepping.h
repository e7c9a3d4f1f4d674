#pragma once
// Simulated time in whole frames of the fixed step, as the headless runner takes it.

namespace test_support {

// Simulated seconds since the engine started.
double now();
// Whole frames until the clock reaches `time` (to within a microsecond).
void stepUntil(double time);
// Whole frames for this many seconds.
void stepFor(double seconds);

} // namespace test_support
