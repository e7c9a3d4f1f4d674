#pragma once
// The trace: (kind, details) records stamped with the director's simulated time. The engine and
// the game record; the host installs a sink and decides where records go. Without a sink,
// records are dropped.

#include <functional>
#include <string_view>

namespace ze {

void trace(std::string_view kind, std::string_view details);

using TraceSink = std::function<void(double time, std::string_view kind, std::string_view details)>;
void setTraceSink(TraceSink sink);

} // namespace ze
