// Command line of the zanthorel executable.
#pragma once

#include "host/outside_limits.h"

#include <optional>
#include <string>
#include <vector>

namespace zanthorel::host {

struct CliOptions {
    int width = kDefaultWindowWidth; // window size in pixels
    int height = kDefaultWindowHeight;
    bool fullscreen = false;
    bool headless = false;
    bool drawEveryFrame = false;      // headless: draw and finish every frame, not only screenshots
    bool drawUnchangedFrames = false; // also draw a frame that would look like the last one shown
    std::string frameStatsFile;       // per screen frame figures, written at the end of the run
    unsigned seed = 0;
    bool seedGiven = false;
    std::string scriptFile;
    std::string traceFile;
    std::string shotsDir;
    std::optional<double> until; // simulated seconds
    std::string dataDir;         // empty: the per-user default
    std::string contentDir;      // empty: the build's content folder
    std::string scene;
    int level = 0; // 0: not given
    bool hard = false;
    bool help = false;
    bool version = false;
};

struct CliResult {
    CliOptions options;
    std::string error;                 // empty when the command line was understood
    std::vector<std::string> warnings; // values that were replaced by defaults
};

CliResult parseCommandLine(const std::vector<std::string>& args);
const char* usageText();
// "zanthorel <version>\n"
const char* versionText();

} // namespace zanthorel::host
