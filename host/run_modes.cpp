/*
 * Decides from the parsed command line whether the game runs at all: an error, then help, then
 * version each end the call before `run` is reached.
 */
#include "host/run_modes.h"

#include <cstdio>

namespace zanthorel::host {

int runCommandLine(const std::vector<std::string>& args, const std::function<int(const CliOptions&)>& run) {
    const CliResult parsed = parseCommandLine(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "zanthorel: %s\n\n%s", parsed.error.c_str(), usageText());
        return kExitUsage;
    }
    if (parsed.options.help) {
        std::fputs(usageText(), stdout);
        return kExitOk;
    }
    if (parsed.options.version) {
        std::fputs(versionText(), stdout);
        return kExitOk;
    }
    // Reached only when the game will run, so --help and --version drop the warnings.
    for (const std::string& warning : parsed.warnings)
        std::fprintf(stderr, "zanthorel: %s\n", warning.c_str());
    return run(parsed.options);
}

} // namespace zanthorel::host
