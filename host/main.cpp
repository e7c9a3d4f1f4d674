// zanthorel on the desktop: the game in a window, or headless with --headless.
#include "host/run_modes.h"

#include <string>
#include <vector>

int main(int argc, char** argv) {
    using namespace zanthorel::host;
    return runCommandLine({argv + 1, argv + argc}, [](const CliOptions& options) {
        return options.headless ? runHeadless(options) : runWindow(options);
    });
}
