/*
 * Checks the trace's line format by itself, then the file written through open, write and close,
 * including paths and devices that fail. The file tests use real paths, among them the Linux
 * devices /dev/null and /dev/full, to provoke errors without filling a disk.
 */
#include "host/trace_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

using zanthorel::host::TraceFile;

TEST(TraceFile, LinesHaveThreeDecimalsKindAndDetails) {
    EXPECT_EQ(TraceFile::formatLine(0, "scene", "MainScreen"), "0.000 scene MainScreen");
    // 1/60 is 0.01666..., which rounds to 0.017.
    EXPECT_EQ(TraceFile::formatLine(1.0 / 60, "sound", "fruit tap.mp3 3"), "0.017 sound fruit tap.mp3 3");
    // Empty details leave no trailing space after the kind.
    EXPECT_EQ(TraceFile::formatLine(12.3456, "stopall", ""), "12.346 stopall");
    EXPECT_EQ(TraceFile::formatLine(2, "log", "two\nlines"), "2.000 log two lines");
}

TEST(TraceFile, WritesOneLinePerEventIntoANewFolder) {
    auto folder =
        std::filesystem::temp_directory_path() / ("zanthorel_trace_file_test_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    auto path = folder / "runs" / "run.trace";
    {
        // The inner scope destroys the trace before the file is read back, so buffered lines have
        // been written out.
        TraceFile trace;
        ASSERT_TRUE(trace.open(path.string()));
        trace.write(0.5, "pause", "");
        trace.write(1.25, "music", "MUSIC.mp3 loop");
    }
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "0.500 pause\n1.250 music MUSIC.mp3 loop\n");
    std::filesystem::remove_all(folder);
}

TEST(TraceFile, UnwritablePathIsReported) {
    TraceFile trace;
    // /dev/null is not a folder, so nothing can be created below it, even by root.
    EXPECT_FALSE(trace.open("/dev/null/x.trace"));
    trace.write(0, "log", "ignored"); // no crash
}

// A full disk loses lines: the trace says so, at the latest when it is closed.
TEST(TraceFile, AFullDiskIsReported) {
    TraceFile trace;
    // Opening /dev/full succeeds; only writing to it fails, with ENOSPC. Buffering can delay that
    // error until the close.
    ASSERT_TRUE(trace.open("/dev/full"));
    trace.write(0, "log", "lost");
    EXPECT_FALSE(trace.close());
    EXPECT_TRUE(trace.hasFailed());
}
