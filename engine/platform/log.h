#pragma once
// The debug log: printf-style, one line per call. Each line goes to the log sink (stderr by
// default) and is traced as `log <text>`.

#include <functional>
#include <string>

namespace ze {

void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

using LogSink = std::function<void(const std::string& line)>;
// Replaces where lines go (an empty sink restores stderr). Tracing is unaffected.
void setLogSink(LogSink sink);

} // namespace ze
