// The two ways to run the game. Each returns the process exit status.
#pragma once

#include "host/cli_options.h"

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

} // namespace zanthorel::host
