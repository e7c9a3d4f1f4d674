#include "host/script.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace zanthorel::host;

TEST(Script, ReadsEveryCommand) {
    auto s = parseScript("# demo\n"
                         "0.5 down 100 200\n"
                         "0.6 move 110.5 210 3   # drag with finger 3\n"
                         "0.7 up 120 220 9\n"
                         "1 back\n"
                         "2 background\n"
                         "3 foreground\n"
                         "4 shot main_screen\n"
                         "\n"
                         "5 quit\n");
    ASSERT_TRUE(s.errors.empty()) << s.errors[0];
    ASSERT_EQ(s.events.size(), 8u);
    const ScriptCommand expected[] = {
        ScriptCommand::Down,       ScriptCommand::Move,       ScriptCommand::Up,   ScriptCommand::Back,
        ScriptCommand::Background, ScriptCommand::Foreground, ScriptCommand::Shot, ScriptCommand::Quit};
    for (size_t i = 0; i < 8; ++i)
        EXPECT_EQ(s.events[i].command, expected[i]) << i;
    EXPECT_DOUBLE_EQ(s.events[1].time, 0.6);
    EXPECT_FLOAT_EQ(s.events[1].x, 110.5f);
    EXPECT_FLOAT_EQ(s.events[1].y, 210.0f);
    EXPECT_EQ(s.events[1].line, 3);
    EXPECT_EQ(s.events[0].finger, 0); // no finger given
    EXPECT_EQ(s.events[1].finger, 3);
    EXPECT_EQ(s.events[2].finger, 9);
    EXPECT_EQ(s.events[6].name, "main_screen");
}

TEST(Script, EventsAreOrderedByTimeKeepingTiesInFileOrder) {
    auto s = parseScript("2 quit\n1 down 1 1\n1 up 1 1\n0 back\n");
    ASSERT_EQ(s.events.size(), 4u);
    EXPECT_EQ(s.events[0].command, ScriptCommand::Back);
    EXPECT_EQ(s.events[1].command, ScriptCommand::Down);
    EXPECT_EQ(s.events[2].command, ScriptCommand::Up);
    EXPECT_EQ(s.events[3].command, ScriptCommand::Quit);
}

// A bad line is reported with its number and skipped; the lines around it still count.
// A bad line is echoed in the log with every byte that is not printable ASCII (control
// characters, an escape sequence, a lone byte of UTF-8) and the backslash written as \xNN.
TEST(Script, BadLinesAreEchoedWithoutControlCharacters) {
    const struct {
        std::string line, echoed;
    } cases[] = {
        {"1 jump\x1b[2J", "unknown command 'jump\\x1b[2J': 1 jump\\x1b[2J"},
        {"1 back \x07\x7f", "unexpected '\\x07\\x7f' after back: 1 back \\x07\\x7f"},
        {"1 down 5 5 \xc3\xa9", "not '\\xc3\\xa9': 1 down 5 5 \\xc3\\xa9"},
        {"1 up\r", "up needs <x> <y> in window pixels: 1 up\\x0d"},
        {"1 sh\\ot a", "unknown command 'sh\\x5cot': 1 sh\\x5cot a"},
    };
    for (const auto& c : cases) {
        const auto s = parseScript(c.line + "\n");
        ASSERT_EQ(s.errors.size(), 1u) << c.echoed;
        EXPECT_NE(s.errors[0].find(c.echoed), std::string::npos) << s.errors[0];
        for (const char ch : s.errors[0])
            EXPECT_TRUE(ch >= 0x20 && ch < 0x7f) << s.errors[0];
    }
}

TEST(Script, BadLinesAreReportedByNumberAndSkipped) {
    const char* bad[] = {
        "down 1 2",        // no time
        "-1 back",         // negative time
        "nan back",        // not a finite time
        "1 jump",          // unknown command
        "1 down 5",        // missing y
        "1 down 5 y",      // y not a number
        "1 up 1 2 3 4",    // extra word after the finger
        "1 down 5 5 10",   // finger beyond 9
        "1 move 5 5 -1",   // negative finger
        "1 down 5 5 1.5",  // finger not a whole number
        "1 up 5 5 b",      // finger not a number
        "1 back now",      // extra word
        "1 shot",          // no name
        "1 shot ../etc/x", // escapes the shots folder
        "1 shot .hidden",  // hidden file
        "1.5s quit",       // unit glued to the time
        "1e400 back",      // overflows a double
        "86401 back",      // more than a day: the run would never end
        "1e300 quit",
        "1 down 1e39 5", // finite as a double, infinite as the float a touch carries
        "1 move 5 -200000", "1 up inf 2",
    };
    for (const char* line : bad) {
        auto s = parseScript(std::string("0 back\n") + line + "\n2 quit\n");
        ASSERT_EQ(s.errors.size(), 1u) << line;
        EXPECT_EQ(s.errors[0].rfind("script line 2: ", 0), 0u) << s.errors[0];
        EXPECT_NE(s.errors[0].find(line), std::string::npos) << s.errors[0];
        EXPECT_EQ(s.events.size(), 2u) << line;
    }
}

TEST(Script, CarriageReturnsAndBlankCommentLinesAreHarmless) {
    auto s = parseScript("   # only a comment\r\n\t\r\n1 back\r\n");
    EXPECT_TRUE(s.errors.empty());
    ASSERT_EQ(s.events.size(), 1u);
    EXPECT_EQ(s.events[0].line, 3);
}

// The demo that scripts/play runs must stay free of mistakes: a bad line would stop it running.
TEST(Script, DemoScriptParsesCleanlyAndEndsWithQuit) {
    std::ifstream in(ZANTHOREL_SOURCE_DIR "/host/demo/demo.script");
    ASSERT_TRUE(in);
    std::stringstream text;
    text << in.rdbuf();
    auto s = parseScript(text.str());
    EXPECT_TRUE(s.errors.empty()) << s.errors[0];
    ASSERT_FALSE(s.events.empty());
    EXPECT_EQ(s.events.back().command, ScriptCommand::Quit);
}
