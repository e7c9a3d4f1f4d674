// zanthorel: the game in a window, or headless with --headless.
#include "host/cli_options.h"
#include "host/run_modes.h"
#ifdef __EMSCRIPTEN__
#include "host/web/browser_host.h"
#include "host/web/page_arguments.h"
#endif

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    using namespace zanthorel::host;
#ifdef __EMSCRIPTEN__
    // A link's arguments can be anything: a bad one is left out and the game starts without it.
    const PageArguments page = checkPageArguments({argv + 1, argv + argc});
    for (const std::string& warning : page.warnings)
        std::fprintf(stderr, "zanthorel: %s\n", warning.c_str());
    const std::vector<std::string>& args = page.kept;
#else
    const std::vector<std::string> args(argv + 1, argv + argc);
#endif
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
    for (const std::string& warning : parsed.warnings)
        std::fprintf(stderr, "zanthorel: %s\n", warning.c_str());
#ifdef __EMSCRIPTEN__
    return runBrowser(parsed.options); // a web page: the browser runs the frames
#else
    return parsed.options.headless ? runHeadless(parsed.options) : runWindow(parsed.options);
#endif
}
