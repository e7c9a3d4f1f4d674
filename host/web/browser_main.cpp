// zanthorel in a web page: the page's query arguments are its command line.
#include "host/run_modes.h"
#include "host/web/browser_host.h"
#include "host/web/page_arguments.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    using namespace zanthorel::host;
    // A link's arguments can be anything: a bad one is left out and the game starts without it.
    const PageArguments page = checkPageArguments({argv + 1, argv + argc});
    for (const std::string& warning : page.warnings)
        std::fprintf(stderr, "zanthorel: %s\n", warning.c_str());
    return runCommandLine(page.kept, runBrowser); // a web page: the browser runs the frames
}
