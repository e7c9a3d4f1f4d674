/*
 * Stamps each record with the director's time and passes it to one replaceable sink; without a
 * sink the director is not asked.
 */
#include "engine/platform/trace.h"

#include "engine/core/director.h"

namespace ze {

namespace {

TraceSink& sink() {
    static TraceSink s;
    return s;
}

} // namespace

void trace(std::string_view kind, std::string_view details) {
    if (sink()) sink()(director().getTotalTime(), kind, details);
}

void setTraceSink(TraceSink s) {
    sink() = std::move(s);
}

} // namespace ze
