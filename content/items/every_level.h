#pragma once
// Runs one generator's work for every fruit and vegetable level of the
// catalogues, in parallel, and turns failures into the generator's exit status.

#include "catalogue/level_catalogue.h"
#include "content/items/item_painter.h"

#include <functional>

namespace content {

// Calls `work` once per level (fruits, then vegetables; in parallel). A level
// whose work throws is reported on stderr as "<tool>: <what>", sorted so the
// report is the same whatever the thread count. Returns 0 when every level
// succeeded, else 1.
int runForEveryLevel(const char* tool,
                     const std::function<void(Category, const zanthorel::LevelEntry&)>& work);

} // namespace content
