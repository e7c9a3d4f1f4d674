/*
 * Formats a message in two passes, measuring and then printing, and hands the line first to the
 * sink or stderr and then to the trace.
 */
#include "engine/platform/log.h"

#include "engine/platform/trace.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace ze {

namespace {

LogSink& sink() {
    static LogSink s;
    return s;
}

} // namespace

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list copy;
    // A va_list can be walked only once, so the measuring pass uses a copy.
    va_copy(copy, args);
    int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    // One extra byte holds the terminating zero; a negative length from a format error counts as
    // 0.
    std::vector<char> buffer(static_cast<std::size_t>(length > 0 ? length : 0) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    va_end(args);
    std::string line(buffer.data());
    if (sink())
        sink()(line);
    else
        std::fprintf(stderr, "%s\n", line.c_str());
    trace("log", line);
}

void setLogSink(LogSink s) {
    sink() = std::move(s);
}

} // namespace ze
