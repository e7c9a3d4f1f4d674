/*
 * Sends the engine's log lines into a test's own vector and counts those that hold a text.
 */
#include "log_capture.h"

#include "engine/platform/log.h"

#include <algorithm>

namespace test_support {

void captureLog(std::vector<std::string>& lines) {
    // The sink keeps a reference, so call releaseLog before `lines` is destroyed.
    ze::setLogSink([&lines](const std::string& line) { lines.push_back(line); });
}

void releaseLog() {
    ze::setLogSink(nullptr);
}

std::size_t linesAbout(const std::vector<std::string>& lines, const std::string& text) {
    return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.find(text) != std::string::npos;
    }));
}

} // namespace test_support
