#pragma once
// A headless replay as the host tests run it: the script played with seed 7, its trace in
// `out`/run.trace and its data folder in `out`/data.

#include "host/cli_options.h"
#include "host/run_modes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace test_support {

// Runs `script` headless, its screenshots in `shots`, its content from `contentDir`, with
// `extra` arguments after the others; the arguments must parse and the run must succeed.
inline void replayHeadless(const std::filesystem::path& script, const std::filesystem::path& out,
                           const std::filesystem::path& shots, const std::filesystem::path& contentDir,
                           const std::vector<std::string>& extra = {}) {
    std::vector<std::string> args = {"--headless",
                                     "--seed",
                                     "7",
                                     "--script",
                                     script.string(),
                                     "--trace",
                                     (out / "run.trace").string(),
                                     "--shots",
                                     shots.string(),
                                     "--data-dir",
                                     (out / "data").string(),
                                     "--content-dir",
                                     contentDir.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    const zanthorel::host::CliResult parsed = zanthorel::host::parseCommandLine(args);
    EXPECT_EQ(parsed.error, "");
    EXPECT_EQ(zanthorel::host::runHeadless(parsed.options), zanthorel::host::kExitOk);
}

} // namespace test_support
