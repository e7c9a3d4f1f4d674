// The long-session script of the benchmarks (bench/sessions/replay_level.script) does what
// docs/performance.md says: 600 simulated seconds of fruit level 1 played again and again,
// every play screen it opens completed.
#include "host/cli_options.h"
#include "host/run_modes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace zanthorel::host;

TEST(SessionScript, PlaysThirtyThreeCompletedPuzzlesInTenMinutes) {
    const fs::path dir = fs::temp_directory_path() / ("zanthorel_session_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    const CliResult parsed =
        parseCommandLine({"--headless", "--scene", "PlayArea", "--level", "1", "--script",
                          (fs::path(ZANTHOREL_SOURCE_DIR) / "bench/sessions/replay_level.script").string(),
                          "--trace", (dir / "run.trace").string(), "--data-dir", (dir / "data").string(),
                          "--content-dir", ZANTHOREL_CONTENT_DIR});
    ASSERT_EQ(parsed.error, "");
    ASSERT_EQ(runHeadless(parsed.options), kExitOk);
    std::ifstream trace(dir / "run.trace");
    int opened = 0, completed = 0;
    double end = 0;
    for (std::string line; std::getline(trace, line);) {
        end = std::stod(line);
        if (line.ends_with(" scene PlayArea")) ++opened;
        // A completed puzzle slows the character down to its idle pace.
        if (line.ends_with(" skeleton Apple.json timescale 0.80")) ++completed;
    }
    EXPECT_EQ(opened, 33);
    EXPECT_EQ(completed, opened);
    EXPECT_GT(end, 590);
    fs::remove_all(dir);
}
