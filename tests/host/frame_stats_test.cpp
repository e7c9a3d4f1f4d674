// The per-screen frame figures of --frame-stats: nearest-rank percentiles, the share of frames
// dropped as unchanged, screens in the order they came, and the file a run writes.
#include "host/cli_options.h"
#include "host/frame_stats.h"
#include "host/run_modes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace zanthorel::host;

TEST(FrameStats, PercentilesAndUnchangedSharePerScreenInTheOrderTheyCame) {
    FrameStats stats;
    // 1 to 100 ms in a shuffled order, every tenth frame unchanged; one frame of another screen
    // in between, and a screen with a single frame.
    for (int i = 0; i < 100; ++i) {
        const int ms = (i * 37) % 100 + 1;
        stats.add("PlayArea", ms / 1000.0, i % 10 == 0);
        if (i == 50) stats.add("MainScreen", 0.25, false);
    }
    stats.add("Level_Type", 0.0042, true);
    EXPECT_EQ(stats.table(), "screen frames unchanged p50_ms p99_ms max_ms\n"
                             "PlayArea 100 10.0% 50.000 99.000 100.000\n"
                             "MainScreen 1 0.0% 250.000 250.000 250.000\n"
                             "Level_Type 1 100.0% 4.200 4.200 4.200\n");
    EXPECT_EQ(FrameStats().table(), "screen frames unchanged p50_ms p99_ms max_ms\n");
}

// A run writes one line per screen it showed, with every frame it stepped; a file that cannot
// be written is logged and the run still succeeds.
TEST(FrameStats, AHeadlessRunWritesEveryScreenItShowed) {
    const fs::path dir = fs::temp_directory_path() / ("zanthorel_frame_stats_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const fs::path& file : {dir / "frames.txt", dir / "missing" / "folder" / "frames.txt"}) {
        const CliResult parsed =
            parseCommandLine({"--headless", "--until", "2", "--draw-every-frame", "--size", "256x192",
                              "--scene", "HostTestLayer", "--frame-stats", file.string(), "--data-dir",
                              (dir / "data").string(), "--content-dir", ZANTHOREL_CONTENT_DIR});
        ASSERT_EQ(parsed.error, "");
        EXPECT_EQ(runHeadless(parsed.options), kExitOk);
    }
    std::ifstream in(dir / "frames.txt");
    std::string header, name, unchanged;
    std::getline(in, header);
    EXPECT_EQ(header, "screen frames unchanged p50_ms p99_ms max_ms");
    int frames = 0;
    double p50 = -1, p99 = -1, max = -1;
    in >> name >> frames >> unchanged >> p50 >> p99 >> max;
    EXPECT_EQ(name, "HostTestLayer");
    EXPECT_EQ(frames, 120);
    EXPECT_EQ(unchanged.back(), '%');
    EXPECT_GT(p50, 0);
    EXPECT_LE(p50, p99);
    EXPECT_LE(p99, max);
    EXPECT_FALSE(fs::exists(dir / "missing"));
    fs::remove_all(dir);
}
