/*
 * Checks how parseCommandLine turns a list of arguments, without the program name, into options,
 * an error text and a list of warnings. An empty error means the line was accepted, so the tests
 * that read options look at it first. Input that cannot be used sets the error, while a bad window
 * size only adds a warning and leaves the default size in place.
 */
#include "host/cli_options.h"

#include <gtest/gtest.h>

using zanthorel::host::parseCommandLine;

TEST(CliOptions, DefaultsWithoutArguments) {
    auto r = parseCommandLine({});
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.options.width, 1024);
    EXPECT_EQ(r.options.height, 768);
    EXPECT_FALSE(r.options.headless);
    EXPECT_FALSE(r.options.until.has_value());
    // 0 stands for no level given; it cannot be asked for, as "--level 0" is refused below.
    EXPECT_EQ(r.options.level, 0);
    EXPECT_TRUE(r.options.dataDir.empty());
}

// The flags stand between options that take a value, so a flag that swallowed the next argument,
// or a value left unread, would shift the rest and show up. Size and level differ from their
// defaults (1136x640 against 1024x768, 14 against 0), so an ignored option cannot pass.
TEST(CliOptions, EveryOptionIsRead) {
    auto r = parseCommandLine({"--size",
                               "1136x640",
                               "--fullscreen",
                               "--headless",
                               "--draw-every-frame",
                               "--draw-unchanged-frames",
                               "--seed",
                               "42",
                               "--script",
                               "in.script",
                               "--trace",
                               "out.trace",
                               "--shots",
                               "shots",
                               "--frame-stats",
                               "frames.txt",
                               "--until",
                               "12.5",
                               "--data-dir",
                               "data",
                               "--content-dir",
                               "content",
                               "--scene",
                               "PlayArea",
                               "--level",
                               "14",
                               "--hard"});
    ASSERT_EQ(r.error, "");
    const auto& o = r.options;
    EXPECT_EQ(o.width, 1136);
    EXPECT_EQ(o.height, 640);
    EXPECT_TRUE(o.fullscreen);
    EXPECT_TRUE(o.headless);
    EXPECT_TRUE(o.drawEveryFrame);
    EXPECT_TRUE(o.drawUnchangedFrames);
    EXPECT_EQ(o.frameStatsFile, "frames.txt");
    EXPECT_TRUE(o.seedGiven);
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.scriptFile, "in.script");
    EXPECT_EQ(o.traceFile, "out.trace");
    EXPECT_EQ(o.shotsDir, "shots");
    EXPECT_DOUBLE_EQ(*o.until, 12.5);
    EXPECT_EQ(o.dataDir, "data");
    EXPECT_EQ(o.contentDir, "content");
    EXPECT_EQ(o.scene, "PlayArea");
    EXPECT_EQ(o.level, 14);
    EXPECT_TRUE(o.hard);
    EXPECT_TRUE(r.warnings.empty());
}

// The value may be joined to its option as well as follow it. The size is also taller than wide
// here, which would reveal swapped sides.
TEST(CliOptions, ValueAfterEqualsSign) {
    auto r = parseCommandLine({"--size=640x1136", "--level=3"});
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.options.width, 640);
    EXPECT_EQ(r.options.height, 1136);
    EXPECT_EQ(r.options.level, 3);
}

// An odd window size is not fatal: one warning and the default size.
TEST(CliOptions, OddWindowSizeFallsBackToDefault) {
    // In turn: zero sides, no height, no digits, a width that is too large, a third part, and a
    // negative width.
    for (const char* size : {"0x0", "1024", "axb", "100000x768", "1024x768x2", "-5x10"}) {
        auto r = parseCommandLine({"--size", size});
        EXPECT_EQ(r.error, "") << size;
        EXPECT_EQ(r.options.width, 1024) << size;
        EXPECT_EQ(r.options.height, 768) << size;
        // Must be an ASSERT: the next line reads the first warning, which would not exist if the
        // list were empty.
        ASSERT_EQ(r.warnings.size(), 1u) << size;
        EXPECT_NE(r.warnings[0].find(size), std::string::npos);
    }
}

TEST(CliOptions, RejectsWhatItCannotUse) {
    // Besides unknown names and missing values, these fix the ranges: a seed is not negative, a
    // level is a whole number from 1. For "--until", "inf" and "nan" can be read as numbers by the
    // standard conversions, so parsing alone would not stop them, and 1e9 is finite but still
    // refused. "--headless=yes" gives a value to a flag that takes none.
    const std::vector<std::vector<std::string>> cases = {
        {"--bogus"},        {"--seed"},         {"--seed", "-1"},   {"--seed", "x"},    {"--until", "soon"},
        {"--until", "-1"},  {"--until", "inf"}, {"--until", "1e9"}, {"--until", "nan"}, {"--level", "0"},
        {"--level", "2.5"}, {"--headless=yes"}, {"--script", ""},   {"positional"},
    };
    for (const auto& args : cases) {
        auto r = parseCommandLine(args);
        EXPECT_NE(r.error, "") << args[0];
    }
}
