#pragma once
// Engine-internal helper of sequence and spawn.

#include "engine/actions/action.h"

#include <vector>

namespace ze {

// Drops null steps (a failed factory), with one log line naming the composite.
std::vector<IntervalActionPtr> withoutEmptySteps(std::vector<IntervalActionPtr> steps, const char* what);

} // namespace ze
