// SDL's lazily detected CPU features survive the start-up's threads. The probe starts as the
// game does and then races threads for SDL's first surfaces; before the decode queue settled
// SDL on the main thread, a few probes in each sweep lost SSE2 and with it every sound effect.
// The race needs a thread to arrive just as another finishes detecting, so the offsets between
// them sweep a range wider than that detection takes on any machine we run on.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace {

// The probe's exit status, and what it printed.
int runProbe(long long offsetNs, std::string& output) {
    const std::string command = std::string(ZE_SDL_THREADS_PROBE) + " " + std::to_string(offsetNs);
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return -1;
    char buffer[256];
    output.clear();
    while (std::fgets(buffer, sizeof buffer, pipe))
        output += buffer;
    const int status = pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(SdlThreadsTest, EffectsStillConvertAfterThreadsRaceForSdlsFirstSurfaces) {
    constexpr long long kStepNs = 125;
    constexpr long long kLastNs = 30000;
    for (long long offset = 0; offset <= kLastNs; offset += kStepNs) {
        std::string output;
        const int status = runProbe(offset, output);
        if (status != 0)
            ADD_FAILURE() << "threads " << offset << " ns apart: status " << status << ", " << output;
    }
}

} // namespace
