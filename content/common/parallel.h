#pragma once
// Runs fn(0) ... fn(count - 1) on a small pool of threads sized by the machine.
// Jobs must not depend on each other or on the order they run in, so the
// results never depend on the number of threads.

#include <functional>

namespace content {

void parallelFor(int count, const std::function<void(int)>& fn);

} // namespace content
