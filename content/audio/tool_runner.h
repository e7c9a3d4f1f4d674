#pragma once
// Runs an external command-line tool directly (no shell), so that file names
// with spaces or quotes reach it unchanged.

#include <string>
#include <vector>

namespace content::audio {

// Runs argv[0] (looked up in PATH) with the given arguments and waits for it.
// stdout is discarded; stderr goes to `errorLog` (a file path). Throws
// std::runtime_error naming the tool and quoting its error output when it
// cannot be started or does not exit with status 0.
void runTool(const std::vector<std::string>& argv, const std::string& errorLog);

} // namespace content::audio
