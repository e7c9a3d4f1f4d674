// Feeds arbitrary bytes to the input-script reader and checks what it accepts: every event has
// a time within the limits, in order, and touches carry finite points within the limits.
#include "host/script.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const auto script = zanthorel::host::parseScript(std::string(reinterpret_cast<const char*>(bytes), size));
    double previous = 0;
    for (const auto& event : script.events) {
        if (!(event.time >= previous && event.time <= zanthorel::host::kMaxScriptSeconds)) std::abort();
        previous = event.time;
        if (!std::isfinite(event.x) || !std::isfinite(event.y) ||
            std::abs(event.x) > zanthorel::host::kMaxScriptCoordinate ||
            std::abs(event.y) > zanthorel::host::kMaxScriptCoordinate)
            std::abort();
        if (event.command == zanthorel::host::ScriptCommand::Shot &&
            !zanthorel::host::isSafeShotName(event.name))
            std::abort();
    }
    return 0;
}
