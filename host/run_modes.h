// The ways to run the game. Each returns the process exit status.
#pragma once

#include "host/cli_options.h"

#include <functional>
#include <string>
#include <vector>

namespace zanthorel::host {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;
inline constexpr int kExitNoWindow = 3;  // no display to open a window on
inline constexpr int kExitTraceLost = 4; // the trace file could not be written (a full disk)

// No display: offscreen renderer, fixed 1/60 s steps, as fast as the machine allows.
int runHeadless(const CliOptions& options);
// A resizable window paced by real time.
int runWindow(const CliOptions& options);

// What every host's main() does with its arguments (the program's, without its name): a bad
// command line gives its error and the usage on stderr, --help and --version their text on
// stdout; otherwise the parser's warnings go to stderr and `run` runs the game.
int runCommandLine(const std::vector<std::string>& args, const std::function<int(const CliOptions&)>& run);

} // namespace zanthorel::host
