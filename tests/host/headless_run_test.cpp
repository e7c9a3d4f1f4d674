// A scripted headless run of the real executable's code path, its trace checked line by line.
#include "engine/formats/png_chunks.h"
#include "host/cli_options.h"
#include "host/run_modes.h"
#include "host/script.h"
#include "tests/host/headless_replay.h"
#include "tests/support/test_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using namespace zanthorel::host;

namespace {

// The host's test scene answers the script's input with these lines.
constexpr const char* kTestScene = "HostTestLayer";
constexpr const char* kTapSound = "sound fruit tap.mp3 ";            // and the sound's id
constexpr const char* kTouchEnded = "log Touch ended at (100, 100)"; // lifted at design (100, 100)
constexpr const char* kBack = "log Back key";
constexpr const char* kBackground = "log Background";
constexpr const char* kForeground = "log Foreground";
// Its character idles from the start and blinks every 3 s.
constexpr const char* kIdle = "skeleton Apple.json set 0 idle loop";
constexpr const char* kBlink = "skeleton Apple.json set 0 idle_eyeblink once";
// The content the scene's media read; each one missing gives a log line naming it.
const std::vector<std::string> kMediaFiles = {"Marker Felt", "Fruits_1.png", "Apple.json",
                                              "PhaseCompleteParticle.plist", "fruit tap.mp3"};

struct TraceLine {
    double time;
    std::string kind;
    std::string details;
    std::string text; // "<kind> <details>"
};

// The details every kind must have; kinds not listed only need the general form.
const std::map<std::string, std::regex>& detailFormats() {
    static const std::map<std::string, std::regex> formats = {
        {"scene", std::regex(R"(\S+)")},
        {"sound", std::regex(R"(.+ \d+)")},
        {"stop", std::regex(R"(\d+)")},
        {"stopall", std::regex("")},
        {"music", std::regex(R"(.+ (loop|once))")},
        {"volume", std::regex(R"((music|effects) \d+(\.\d+)?)")},
        {"pause", std::regex("")},
        {"resume", std::regex("")},
        {"bridge", std::regex(R"(\S+)")},
        {"log", std::regex(".*")},
        {"shot", std::regex(R"(.+\.png)")},
    };
    return formats;
}

std::pair<int, int> pngSize(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    if (!in || !std::equal(ze::kPngSignature.begin(), ze::kPngSignature.end(), header)) return {0, 0};
    return {static_cast<int>(ze::readBigEndian32(header + 16)),
            static_cast<int>(ze::readBigEndian32(header + 20))};
}

class HeadlessRun : public testing::Test {
protected:
    void SetUp() override {
        dir_ = test_support::freshTestFolder("zanthorel_host");
        out_ = dir_;
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Runs the script headless (on the host's test scene unless `extra` names a scene) and
    // returns the trace, each line checked for its format.
    std::vector<TraceLine> run(const std::string& script, std::vector<std::string> extra = {}) {
        std::ofstream(dir_ / "run.script") << script;
        test_support::replayHeadless(dir_ / "run.script", out_, shots(), contentDir_, extra);
        return readTrace();
    }

    std::vector<TraceLine> readTrace() {
        static const std::regex line(R"((\d+\.\d{3}) ([a-z_]+)(?: (.*))?)");
        std::ifstream in(out_ / "run.trace");
        std::vector<TraceLine> lines;
        std::string text;
        double previous = 0;
        while (std::getline(in, text)) {
            std::smatch m;
            if (!std::regex_match(text, m, line)) {
                ADD_FAILURE() << "not a trace line: '" << text << "'";
                continue;
            }
            TraceLine t{std::stod(m[1]), m[2], m[3], m[2].str() + (m[3].matched ? " " + m[3].str() : "")};
            auto format = detailFormats().find(t.kind);
            if (format != detailFormats().end()) {
                EXPECT_TRUE(std::regex_match(t.details, format->second)) << "bad details: '" << text << "'";
            }
            EXPECT_GE(t.time, previous) << "time goes back: '" << text << "'";
            previous = t.time;
            lines.push_back(t);
        }
        return lines;
    }

    fs::path shots() const { return out_ / "shots"; }

    // The first line with this text, or nullptr.
    static const TraceLine* find(const std::vector<TraceLine>& trace, const std::string& text) {
        for (const TraceLine& line : trace)
            if (line.text == text) return &line;
        return nullptr;
    }
    // The first line whose text starts with `start`, or nullptr.
    static const TraceLine* findStart(const std::vector<TraceLine>& trace, const std::string& start) {
        for (const TraceLine& line : trace)
            if (line.text.starts_with(start)) return &line;
        return nullptr;
    }

    fs::path dir_;
    fs::path out_; // where a run writes its trace, shots and data: dir_ unless a test moves it
    fs::path contentDir_ = ZANTHOREL_CONTENT_DIR;
};

// One frame after the event's time at most: input is dispatched in the frame that starts then.
void expectWithinAFrame(const TraceLine* line, double time, const std::string& what) {
    ASSERT_NE(line, nullptr) << what << " is missing";
    EXPECT_GE(line->time, time) << what;
    EXPECT_LE(line->time, time + 2.0 / 60) << what;
}

} // namespace

TEST_F(HeadlessRun, ScriptDrivesTheSceneAndTheTraceRecordsIt) {
    auto trace = run("# scripted run\n"
                     "0 shot start\n"
                     "2.5 down 100 668\n"
                     "2.55 move 110 660\n"
                     "2.6 up 100 668\n"
                     "3 back\n"
                     "3.5 background\n"
                     "4 foreground\n"
                     "4.5 shot end.png\n"
                     "5 quit\n"
                     "6 shot never\n",
                     {"--scene", kTestScene});
    ASSERT_FALSE(trace.empty());

    const TraceLine* scene = find(trace, std::string("scene ") + kTestScene);
    ASSERT_NE(scene, nullptr);
    EXPECT_DOUBLE_EQ(scene->time, 0);

    const TraceLine* start = find(trace, "shot " + (shots() / "start.png").string());
    ASSERT_NE(start, nullptr);
    EXPECT_DOUBLE_EQ(start->time, 0);
    EXPECT_EQ(pngSize(shots() / "start.png"), std::make_pair(1024, 768));

    const TraceLine* idle = find(trace, kIdle);
    ASSERT_NE(idle, nullptr);
    EXPECT_DOUBLE_EQ(idle->time, 0);
    expectWithinAFrame(find(trace, kBlink), 3.0, "the first blink");

    expectWithinAFrame(findStart(trace, kTapSound), 2.5, "the tap sound");
    expectWithinAFrame(find(trace, kTouchEnded), 2.6, "the touch");
    expectWithinAFrame(find(trace, kBack), 3.0, "the back key");
    expectWithinAFrame(find(trace, kBackground), 3.5, "the background event");
    expectWithinAFrame(find(trace, kForeground), 4.0, "the foreground event");

    const TraceLine* end = find(trace, "shot " + (shots() / "end.png").string());
    ASSERT_NE(end, nullptr);
    EXPECT_DOUBLE_EQ(end->time, 4.5);
    EXPECT_TRUE(fs::exists(shots() / "end.png"));

    EXPECT_LE(trace.back().time, 5.0) << "the run went on after quit";
    EXPECT_FALSE(fs::exists(shots() / "never.png"));

    // With the build's content every medium loads: the only log lines are the scene's answers.
    const std::set<std::string> expectedLogs = {kTouchEnded, kBack, kBackground, kForeground};
    std::vector<std::string> unexpected;
    for (const TraceLine& line : trace)
        if (line.kind == "log" && !expectedLogs.count(line.text)) unexpected.push_back(line.text);
    EXPECT_EQ(unexpected, std::vector<std::string>{});
}

// Without its content the scene logs each missing file once and goes on answering input.
TEST_F(HeadlessRun, TestSceneWithoutContentLogsAndGoesOn) {
    contentDir_ = dir_ / "empty";
    fs::create_directories(contentDir_);
    auto trace = run("2.5 down 100 668\n"
                     "2.6 up 100 668\n"
                     "6 shot end\n"
                     "6.5 quit\n",
                     {"--scene", kTestScene});
    for (const std::string& file : kMediaFiles) {
        auto names = [&](const TraceLine& line) {
            return line.kind == "log" && line.details.find(file) != std::string::npos;
        };
        EXPECT_EQ(std::count_if(trace.begin(), trace.end(), names), 1) << file;
    }
    expectWithinAFrame(findStart(trace, kTapSound), 2.5, "the tap sound");
    expectWithinAFrame(find(trace, kTouchEnded), 2.6, "the touch");
    EXPECT_EQ(pngSize(shots() / "end.png"), std::make_pair(1024, 768));
}

// --until ends the run; an event due at that very time still happens.
TEST_F(HeadlessRun, UntilEndsTheRunAfterTheEventsDueThen) {
    auto trace =
        run("1.5 shot last\n3 shot late\n", {"--scene", kTestScene, "--until", "1.5", "--size", "640x480"});
    const TraceLine* last = find(trace, "shot " + (shots() / "last.png").string());
    ASSERT_NE(last, nullptr);
    EXPECT_DOUBLE_EQ(last->time, 1.5);
    EXPECT_EQ(pngSize(shots() / "last.png"), std::make_pair(640, 480));
    EXPECT_FALSE(fs::exists(shots() / "late.png"));
    EXPECT_LE(trace.back().time, 1.5);
}

// A relative shots folder is taken from the current folder, like every path of the command
// line, not from the data folder; the trace names the shot as it was asked for.
TEST_F(HeadlessRun, RelativeShotsFolderIsInTheCurrentFolder) {
    const fs::path previous = fs::current_path();
    fs::current_path(dir_);
    auto trace = run("0.5 shot here\n1 quit\n", {"--scene", kTestScene, "--shots", "relative/shots"});
    fs::current_path(previous);
    EXPECT_EQ(pngSize(dir_ / "relative/shots/here.png"), std::make_pair(1024, 768));
    EXPECT_FALSE(fs::exists(dir_ / "data/relative"));
    EXPECT_NE(find(trace, "shot relative/shots/here.png"), nullptr);
}

#ifdef ZANTHOREL_HOST_HAS_GAME
// The game itself, started as a player would start it: its trace keeps the formats, a scene
// runs from the start and a touch reaches it in design units.
TEST_F(HeadlessRun, GameRunTracesInTheKnownFormats) {
    auto trace = run("2.5 down 100 668\n"
                     "2.6 up 100 668\n"
                     "3 shot game\n"
                     "3.5 quit\n");
    ASSERT_FALSE(trace.empty());
    auto firstScene =
        std::find_if(trace.begin(), trace.end(), [](const TraceLine& t) { return t.kind == "scene"; });
    ASSERT_NE(firstScene, trace.end());
    EXPECT_DOUBLE_EQ(firstScene->time, 0);
    // Screens log the point when the touch begins or when it ends.
    const TraceLine* touch = find(trace, "log ccp(POSX*100,POSY*100)");
    ASSERT_NE(touch, nullptr);
    EXPECT_GE(touch->time, 2.5);
    EXPECT_LE(touch->time, 2.6 + 2.0 / 60);
    EXPECT_NE(find(trace, "shot " + (shots() / "game.png").string()), nullptr);
    EXPECT_LE(trace.back().time, 3.5);
}

// Two fingers on the fruit play screen of level 1 (window pixels, y down): only the finger
// holding a part, or the help button, moves, snaps or lets go of it.
TEST_F(HeadlessRun, ASecondFingerNeitherStealsNorDropsAHeldPart) {
    auto trace = run("# A picks part 1, B taps elsewhere and lifts, A snaps it\n"
                     "2.5 down 162 259\n"
                     "2.6 down 980 708 1\n"
                     "2.7 up 980 708 1\n"
                     "2.8 move 610 451\n"
                     "2.9 up 610 451\n"
                     "# A picks part 2, B touches part 3 and gets nothing, A snaps part 2\n"
                     "3.5 down 711 188\n"
                     "3.6 down 801 527 1\n"
                     "3.7 move 588 610\n"
                     "3.8 up 588 610\n"
                     "3.9 up 801 527 1\n"
                     "# A holds the help button, B touches part 3 and gets nothing\n"
                     "4.5 down 44 54\n"
                     "4.6 down 801 527 1\n"
                     "4.7 up 801 527 1\n"
                     "4.9 up 44 54\n"
                     "# with nothing held, any finger picks\n"
                     "5.5 down 801 527 1\n"
                     "5.6 up 801 527 1\n"
                     "6 quit\n",
                     {"--scene", "PlayArea", "--level", "1"});
    const std::set<std::string> handSounds = {"fruit tap.mp3", "fruit put.mp3", "other button.mp3"};
    std::vector<std::pair<int, std::string>> heard; // tenths of a second, sound
    for (const TraceLine& line : trace) {
        if (line.kind != "sound") continue;
        const std::string file = line.details.substr(0, line.details.rfind(' '));
        if (handSounds.count(file)) heard.emplace_back(static_cast<int>(line.time * 10), file);
    }
    const std::vector<std::pair<int, std::string>> expected = {
        {25, "fruit tap.mp3"}, {28, "fruit put.mp3"},    {35, "fruit tap.mp3"},
        {37, "fruit put.mp3"}, {45, "other button.mp3"}, {55, "fruit tap.mp3"},
    };
    EXPECT_EQ(heard, expected);
}
#endif

namespace {

std::string fileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct DrawingCase {
    const char* what;
    std::vector<std::string> args;
    const char* script;
};

} // namespace

// A headless run draws only its screenshots; drawing and finishing every frame instead changes
// neither the trace nor a single pixel of a screenshot (PNG files byte for byte).
TEST_F(HeadlessRun, DrawingOnlyScreenshotsKeepsTraceAndShotsOfAFullyDrawnRun) {
    std::vector<DrawingCase> cases = {
        // Twirl, particles and the skeleton at work, a touch and a pause in between.
        {"test scene",
         {"--scene", kTestScene},
         "1 shot a\n2.5 down 100 668\n2.6 up 100 668\n3.6 shot b\n4 background\n4.2 shot c\n"
         "4.5 foreground\n5.3 shot d\n5.5 quit\n"},
#ifdef ZANTHOREL_HOST_HAS_GAME
        // The split show, a drag across the board, then the back key's fade.
        {"play screen",
         {"--scene", "PlayArea", "--level", "7", "--hard"},
         "0.8 shot split\n2.4 shot scattered\n4 down 200 300\n4.2 move 400 350\n4.4 move 600 400\n"
         "4.5 shot drag\n4.6 up 600 400\n5 back\n5.5 shot fade\n6.5 shot after\n7 quit\n"},
#endif
    };
    for (const DrawingCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> traces[2];
        for (int everyFrame : {0, 1}) {
            out_ = dir_ / (std::string(c.what) + (everyFrame ? " every frame" : " shots only"));
            std::vector<std::string> args = c.args;
            if (everyFrame) args.push_back("--draw-every-frame");
            // Sound ids count on across the engines of one process: compare them from the run's first.
            std::optional<long> firstId;
            for (const TraceLine& line : run(c.script, args)) {
                std::string text = line.text;
                if (line.kind == "shot") text = "shot " + fs::path(line.details).filename().string();
                if (line.kind == "sound" || line.kind == "stop") {
                    const size_t at = text.rfind(' ') + 1;
                    const long id = std::stol(text.substr(at));
                    if (!firstId) firstId = id;
                    text = text.substr(0, at) + std::to_string(id - *firstId);
                }
                traces[everyFrame].push_back(std::to_string(line.time) + " " + text);
            }
        }
        EXPECT_EQ(traces[0], traces[1]);
        const fs::path onlyShots = dir_ / (std::string(c.what) + " shots only") / "shots";
        const fs::path everyFrame = dir_ / (std::string(c.what) + " every frame") / "shots";
        const auto shotLines = std::count_if(traces[0].begin(), traces[0].end(), [](const std::string& t) {
            return t.find(" shot ") != std::string::npos;
        });
        long shots = 0;
        for (const auto& entry : fs::directory_iterator(everyFrame)) {
            ++shots;
            const fs::path name = entry.path().filename();
            EXPECT_TRUE(fileBytes(entry.path()) == fileBytes(onlyShots / name)) << name;
        }
        EXPECT_GE(shots, 4);
        EXPECT_EQ(shots, shotLines);
    }
}

// A script that cannot be replayed whole fails the run with the usage status before anything
// runs: no trace is written. What is not a regular file, or too large to be one, is refused
// unread (a device like /dev/zero would otherwise be read until memory runs out).
TEST_F(HeadlessRun, ScriptThatCannotBeReplayedWholeFailsTheRunUnstarted) {
    fs::create_directories(dir_ / "folder.script");
    std::ofstream(dir_ / "large.script")
        << std::string(static_cast<size_t>(kMaxScriptBytes), '#') << "\n1 quit\n";
    std::ofstream(dir_ / "bad.script") << "0.5 down 1 2\n0.6 jump 1 2\n1 quit\n";
    const std::string tooLarge = "is larger than " + std::to_string(kMaxScriptBytes) + " bytes";
    const struct {
        fs::path script;
        std::string why;
    } cases[] = {
        {dir_ / "missing.script", "zanthorel: cannot read the script " + (dir_ / "missing.script").string()},
        {"/dev/zero", "zanthorel: the script /dev/zero is not a regular file"},
        {dir_ / "folder.script",
         "zanthorel: the script " + (dir_ / "folder.script").string() + " is not a regular file"},
        {dir_ / "large.script", "zanthorel: the script " + (dir_ / "large.script").string() + " " + tooLarge},
        {dir_ / "bad.script", "zanthorel: " + (dir_ / "bad.script").string() +
                                  ": script line 2: unknown command 'jump': 0.6 jump 1 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        CliResult parsed = parseCommandLine(
            {"--headless", "--script", c.script.string(), "--trace", (dir_ / "run.trace").string(),
             "--data-dir", (dir_ / "data").string(), "--until", "0.5", "--scene", kTestScene});
        ASSERT_EQ(parsed.error, "");
        testing::internal::CaptureStderr();
        EXPECT_EQ(runHeadless(parsed.options), kExitUsage);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.why + "\n");
        EXPECT_FALSE(fs::exists(dir_ / "run.trace"));
        EXPECT_FALSE(fs::exists(dir_ / "data"));
    }
}

// A trace that cannot be written whole is an error: the run says so and does not exit with 0. A
// FIFO (with no reader it blocked the run before the engine started) and a folder are refused.
TEST_F(HeadlessRun, TraceThatCannotBeWrittenFailsTheRun) {
    const std::string fifo = (dir_ / "trace.fifo").string(), folder = (dir_ / "trace.folder").string();
    ::mkfifo(fifo.c_str(), 0644);
    fs::create_directories(folder);
    for (const std::string& trace :
         {std::string("/dev/full"), std::string("/dev/null/run.trace"), fifo, folder}) {
        CliResult parsed =
            parseCommandLine({"--headless", "--trace", trace, "--data-dir", (dir_ / "data").string(),
                              "--until", "0.5", "--scene", kTestScene});
        ASSERT_EQ(parsed.error, "");
        EXPECT_EQ(runHeadless(parsed.options), kExitTraceLost) << trace;
    }
}
