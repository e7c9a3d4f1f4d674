// The game in a web page: the browser drives the frames.
#pragma once

#include "host/cli_options.h"

namespace zanthorel::host {

// Opens the page's canvas as the game's window and hands the frame loop to the browser. Returns
// at once while the game goes on; the status is for main() to return.
int runBrowser(const CliOptions& options);

} // namespace zanthorel::host
