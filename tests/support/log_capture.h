#pragma once
// The engine's log lines, captured for a test.

#include <cstddef>
#include <string>
#include <vector>

namespace test_support {

// From now on every log line is appended to `lines` (which outlives the capture).
void captureLog(std::vector<std::string>& lines);
// Log lines go to stderr again.
void releaseLog();
// How many of `lines` mention `text`.
std::size_t linesAbout(const std::vector<std::string>& lines, const std::string& text);

} // namespace test_support
