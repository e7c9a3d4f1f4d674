// The two demo scripts played headless from start to end, as `scripts/play` plays them: the
// trace must show every screen of the path in order, each at the moment its delay gives, and
// screenshots taken by the test around each change show the transition it went through. The
// demo files are used as they stand; the test only adds screenshots (and one early tap).
#include "tests/host/headless_replay.h"
#include "tests/support/test_folder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using namespace zanthorel::host;

namespace {

constexpr double kFrame = 1.0 / 60;

enum class Transition { None, ProgressInOut, Fade };

// One scene change: the input that causes it (its time in the script), the delay the screen
// waits before it leaves, and how the new scene comes on.
struct Change {
    const char* scene;
    double input;
    double delay;
    Transition transition;
    double seconds;
    bool silencesFirst; // every sound effect is stopped just before the change
};

// The frame that makes the change ends at this time: a timer started by the input fires when
// the delay has passed since the start of the input's frame; an immediate change happens in the
// input's own frame.
double sceneTime(const Change& c) {
    return c.input + (c.delay > 0 ? c.delay : kFrame);
}

constexpr Transition kNone = Transition::None;
constexpr Transition kProgress = Transition::ProgressInOut;
constexpr Transition kFade = Transition::Fade;

// clang-format off
const std::vector<Change> kFruitPath = {
    {"Level_Type",      2.5,  1.0, kProgress, 0.3, false}, // play button
    {"Level_Category",  5.1,  0.2, kNone,     0,   false}, // easy, on release
    {"Level_Selection", 7.0,  0.5, kProgress, 0.3, false}, // fruits picture
    {"PlayArea",        12.1, 0.5, kProgress, 0.3, false}, // level 1, on release
    {"Level_Selection", 27.1, 0,   kProgress, 0.3, true},  // the panel's menu button
    {"Level_Category",  29.0, 0,   kFade,     1.0, true},  // back key
    {"Level_Type",      31.0, 0,   kFade,     1.0, true},
    {"MainScreen",      33.0, 0,   kFade,     1.0, true},
};

const std::vector<Change> kVegetablePath = {
    {"Level_Type",                 2.5,  1.0, kProgress, 0.3, false},
    {"Level_Category",             5.1,  0.2, kNone,     0,   false}, // hard
    {"Level_Selection_Vegetables", 7.0,  0.5, kProgress, 0.3, false},
    {"PlayArea_Vegetables",        13.1, 0.5, kProgress, 0.3, false}, // level 22, page 3
    {"Level_Selection_Vegetables", 27.1, 0,   kProgress, 0.3, true},
    {"PlayArea_Vegetables",        29.1, 0.5, kProgress, 0.3, false},
    {"Level_Selection_Vegetables", 43.1, 0,   kProgress, 0.3, true},
    {"PlayArea_Vegetables",        45.1, 0.5, kProgress, 0.3, false},
    {"Level_Selection_Vegetables", 59.1, 0,   kProgress, 0.3, true},
    {"Level_Category",             61.0, 0,   kFade,     1.0, true},
    {"Level_Selection",            63.0, 0.5, kProgress, 0.3, false},
    {"Level_Category",             66.0, 0,   kFade,     1.0, true},
    {"Level_Type",                 68.0, 0,   kFade,     1.0, true},
    {"MainScreen",                 70.0, 0,   kFade,     1.0, true},
};
// clang-format on

struct TraceLine {
    double time;
    std::string kind;
    std::string details;
};

// A screenshot read back as RGBA pixels, window coordinates (y down).
class Frame {
public:
    explicit Frame(const fs::path& file) {
        if (SDL_Surface* loaded = IMG_Load(file.string().c_str())) {
            surface_.reset(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
            SDL_FreeSurface(loaded);
        }
        if (!surface_) ADD_FAILURE() << "cannot read " << file;
    }
    bool valid() const { return surface_ != nullptr; }
    const Uint8* at(int x, int y) const {
        return static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
    }
    double meanBrightness() const {
        if (!valid()) return -1;
        double sum = 0;
        int n = 0;
        for (int y = 0; y < surface_->h; y += 8)
            for (int x = 0; x < surface_->w; x += 8, ++n)
                sum += std::max({at(x, y)[0], at(x, y)[1], at(x, y)[2]});
        return sum / n;
    }
    // The share of the pixels in [x0, x1) x [y0, y1) that differ clearly from `other`.
    double changedShare(const Frame& other, int x0, int y0, int x1, int y1) const {
        if (!valid() || !other.valid()) return -1;
        int changed = 0, n = 0;
        for (int y = y0; y < y1; y += 4) {
            for (int x = x0; x < x1; x += 4, ++n) {
                const Uint8* a = at(x, y);
                const Uint8* b = other.at(x, y);
                for (int c = 0; c < 3; ++c) {
                    if (std::abs(a[c] - b[c]) > 24) {
                        ++changed;
                        break;
                    }
                }
            }
        }
        return static_cast<double>(changed) / n;
    }
    // A page indicator shows the gold "selected" picture, not the white one.
    bool isGold(int x, int y) const {
        if (!valid()) return false;
        const Uint8* p = at(x, y);
        return p[0] > 180 && p[2] < 120;
    }

private:
    struct Free {
        void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    };
    std::unique_ptr<SDL_Surface, Free> surface_;
};

// Window regions of a 1024 x 768 run: halfway through a progress in-out the new scene fills
// the centred half of the screen, so the left band still shows the old scene and the middle
// already the new one.
struct Region {
    int x0, y0, x1, y1;
};
constexpr Region kLeftBand{0, 0, 200, 768};
constexpr Region kMiddle{384, 288, 640, 480};

// Page indicators, window pixels: fruits at x = 362 + 50 (k - 1), vegetables at 437 + 50 (k - 1).
constexpr int kIndicatorY = 768 - 124;
int fruitIndicatorX(int k) {
    return 362 + 50 * (k - 1);
}
int vegetableIndicatorX(int k) {
    return 437 + 50 * (k - 1);
}

class DemoPaths : public testing::Test {
protected:
    void SetUp() override { dir_ = test_support::freshTestFolder("zanthorel_demo"); }
    void TearDown() override { fs::remove_all(dir_); }

    // A screenshot showing the frame that ends at `time` (a frame boundary): the script applies
    // it at the start of the next frame, before that frame is stepped.
    void probe(const std::string& name, double time) {
        char line[96];
        std::snprintf(line, sizeof line, "%.4f shot %s\n", time - 0.001, name.c_str());
        extra_ += line;
    }
    void addInput(const std::string& line) { extra_ += line + "\n"; }
    Frame shot(const std::string& name) const { return Frame(dir_ / "shots" / (name + ".png")); }

    // Plays a demo script with the probes added and returns its trace; `out` receives the
    // trace, the screenshots and the data folder.
    std::vector<TraceLine> play(const std::string& demo, const std::vector<std::string>& extraArgs = {}) {
        return play(demo, extraArgs, dir_);
    }
    std::vector<TraceLine> play(const std::string& demo, const std::vector<std::string>& extraArgs,
                                const fs::path& out) {
        std::ifstream in(fs::path(ZANTHOREL_SOURCE_DIR) / "host/demo" / demo);
        std::stringstream script;
        script << in.rdbuf() << "\n# added by the test\n" << extra_;
        EXPECT_FALSE(script.str().empty());
        std::ofstream(dir_ / "run.script") << script.str();
        test_support::replayHeadless(dir_ / "run.script", out, out / "shots", ZANTHOREL_CONTENT_DIR,
                                     extraArgs);

        std::vector<TraceLine> trace;
        std::ifstream traceFile(out / "run.trace");
        std::string text;
        while (std::getline(traceFile, text)) {
            std::istringstream words(text);
            TraceLine line;
            words >> line.time >> line.kind;
            std::getline(words >> std::ws, line.details);
            trace.push_back(line);
        }
        return trace;
    }

    // Probes around every change of the path: the frame before, halfway and just after.
    void probeChanges(const std::vector<Change>& path) {
        for (std::size_t i = 0; i < path.size(); ++i) {
            const double at = sceneTime(path[i]);
            const std::string n = std::to_string(i);
            probe("before_" + n, at - kFrame);
            probe("half_" + n, at + path[i].seconds / 2);
            probe("after_" + n, at + path[i].seconds + 2 * kFrame);
        }
    }

    // The scene lines are the path's, in order, each at its moment, each through its
    // transition, and the back key (and the menu) silence the sound effects first.
    void expectPath(const std::vector<TraceLine>& trace, const std::vector<Change>& path) {
        std::vector<std::size_t> scenes;
        for (std::size_t i = 0; i < trace.size(); ++i)
            if (trace[i].kind == "scene") scenes.push_back(i);
        ASSERT_EQ(scenes.size(), path.size() + 1) << "one scene more than the changes: the first";
        EXPECT_EQ(trace[scenes[0]].details, "MainScreen");
        EXPECT_DOUBLE_EQ(trace[scenes[0]].time, 0);

        for (std::size_t i = 0; i < path.size(); ++i) {
            const Change& c = path[i];
            const TraceLine& line = trace[scenes[i + 1]];
            SCOPED_TRACE(testing::Message() << "change " << i << " to " << c.scene << " at " << line.time);
            EXPECT_EQ(line.details, c.scene);
            EXPECT_NEAR(line.time, sceneTime(c), 0.002);

            // The new screen's builder may trace calls of its own between the two.
            bool silenced = false;
            for (std::size_t j = scenes[i + 1];
                 j-- > scenes[i] + 1 && std::abs(trace[j].time - line.time) < 0.002;)
                silenced = silenced || trace[j].kind == "stopall";
            EXPECT_EQ(silenced, c.silencesFirst) << "a stopall in the frame of the change, before it";

            const std::string n = std::to_string(i);
            const Frame before = shot("before_" + n), half = shot("half_" + n), after = shot("after_" + n);
            auto changed = [&](const Frame& f, Region r) {
                return f.changedShare(before, r.x0, r.y0, r.x1, r.y1);
            };
            switch (c.transition) {
            case Transition::None:
                EXPECT_GT(changed(half, kLeftBand), 0.15) << "the whole screen changes at once";
                EXPECT_GT(changed(half, kMiddle), 0.5);
                break;
            case Transition::ProgressInOut:
                // The old scene stands still behind the rectangle; only a few particles differ.
                EXPECT_LT(changed(half, kLeftBand), 0.1) << "halfway, the edge still shows the old scene";
                EXPECT_GT(changed(half, kMiddle), 0.5) << "halfway, the middle shows the new scene";
                EXPECT_GT(changed(after, kLeftBand), 0.2) << "at the end, the new scene fills the screen";
                break;
            case Transition::Fade:
                EXPECT_GT(before.meanBrightness(), 60);
                EXPECT_LT(half.meanBrightness(), 15) << "halfway through a fade the screen is black";
                EXPECT_GT(after.meanBrightness(), 60) << "the fade is over";
                break;
            }
        }
    }

    // On a first visit the selection opens on its last page and glides back a page every
    // 0.5 s from 1.0 s, each glide taking 0.3 s: one probe on each page.
    void probeIntro(double built, int pages) {
        for (int i = 0; i < pages; ++i)
            probe("intro_" + std::to_string(i), built + (i == 0 ? 0.4 : 0.5 + 0.5 * i + 0.35));
    }
    void expectIntro(int pages, int (*indicatorX)(int)) const {
        for (int i = 0; i < pages; ++i) {
            const Frame intro = shot("intro_" + std::to_string(i));
            for (int k = 1; k <= pages; ++k)
                EXPECT_EQ(intro.isGold(indicatorX(k), kIndicatorY), k == pages - i)
                    << "intro step " << i << ", indicator " << k;
        }
    }

    static std::vector<double> timesOf(const std::vector<TraceLine>& trace, const std::string& kind,
                                       const std::string& details) {
        std::vector<double> times;
        for (const TraceLine& line : trace)
            if (line.kind == kind && line.details == details) times.push_back(line.time);
        return times;
    }
    static std::vector<double> playsOf(const std::vector<TraceLine>& trace, const std::string& file) {
        std::vector<double> times;
        for (const TraceLine& line : trace)
            if (line.kind == "sound" && line.details.substr(0, line.details.rfind(' ')) == file)
                times.push_back(line.time);
        return times;
    }

    fs::path dir_;
    std::string extra_;
};

TEST_F(DemoPaths, FruitPathFromHomeToAppleAndBack) {
    probeChanges(kFruitPath);
    probeIntro(sceneTime(kFruitPath[2]), 5);
    probe("selection_again", 28.5); // the menu brings back the page last used: page 1
    const std::vector<TraceLine> trace = play("demo.script");
    expectPath(trace, kFruitPath);
    expectIntro(5, fruitIndicatorX);

    // Level 1 is Apple: its name is spoken when it is complete and again on the tap at 25.0.
    const std::vector<double> name = playsOf(trace, "Fruits_English_1.mp3");
    ASSERT_EQ(name.size(), 2u);
    EXPECT_LT(name[0], 25.0);
    EXPECT_NEAR(name[1], 25.0 + kFrame, 0.002);
    EXPECT_EQ(playsOf(trace, "fruit put.mp3").size(), 5u) << "every part snapped";

    const Frame again = shot("selection_again");
    EXPECT_TRUE(again.isGold(fruitIndicatorX(1), kIndicatorY));
    EXPECT_FALSE(again.isGold(fruitIndicatorX(5), kIndicatorY));

    // The last back key, on the home screen, goes to the main activity; the game stays.
    EXPECT_EQ(timesOf(trace, "bridge", "MainActivity_BackKey").size(), 1u);
    EXPECT_TRUE(timesOf(trace, "bridge", "ShowFullScreenAd").empty());
}

TEST_F(DemoPaths, VegetablePathAfterHardWithThreeGingersAndTheAd) {
    probeChanges(kVegetablePath);
    probeIntro(sceneTime(kVegetablePath[2]), 4);
    // A tap on the first button at 2.9 s, before the screen takes touches at 3.0 s: nothing.
    addInput("10.4 down 149 268");
    addInput("10.45 up 149 268");
    probe("page_3", 12.8);
    probe("return_1", 28.5);
    probe("return_3", 60.5);

    const std::vector<TraceLine> trace = play("vegetables.script");
    expectPath(trace, kVegetablePath);

    expectIntro(4, vegetableIndicatorX);
    // Two swipes reach page 3, and each return by the menu opens on it again.
    for (const char* name : {"page_3", "return_1", "return_3"}) {
        const Frame page = shot(name);
        EXPECT_TRUE(page.isGold(vegetableIndicatorX(3), kIndicatorY)) << name;
        EXPECT_FALSE(page.isGold(vegetableIndicatorX(1), kIndicatorY)) << name;
    }

    // Its second button is vegetable 22, Ginger, in every round: named at completion and on the tap.
    EXPECT_EQ(playsOf(trace, "Vegetables_English_22.mp3").size(), 6u);
    EXPECT_EQ(playsOf(trace, "Vegetable tap.mp3").size(), 12u);
    EXPECT_EQ(playsOf(trace, "fruit put.mp3").size(), 12u);

    // Only the vegetable counter counted the three: the vegetable selection asks for the ad
    // 0.2 s after the third return, the fruit selection shown later does not.
    const std::vector<double> ads = timesOf(trace, "bridge", "ShowFullScreenAd");
    ASSERT_EQ(ads.size(), 1u);
    EXPECT_NEAR(ads[0], sceneTime(kVegetablePath[8]) + 0.2, 0.002);
}

} // namespace

// A frame that would look like the last one shown is neither drawn nor presented. That changes
// nothing a run records: both demo paths drawn frame by frame, with and without dropping such
// frames, give the same trace (the shots' folders aside) and the same screenshots byte for byte.
// A quarter of the window's size keeps the drawing of every frame quick.
TEST_F(DemoPaths, DroppingUnchangedFramesChangesNoTraceLineAndNoScreenshot) {
    for (const char* demo : {"demo.script", "vegetables.script"}) {
        SCOPED_TRACE(demo);
        std::vector<std::string> traces[2];
        for (int dropping : {0, 1}) {
            const fs::path out = dir_ / (std::string(demo) + (dropping ? ".dropping" : ".every"));
            std::vector<std::string> args = {"--draw-every-frame", "--size", "256x192"};
            if (!dropping) args.push_back("--draw-unchanged-frames");
            for (const TraceLine& line : play(demo, args, out))
                traces[dropping].push_back(
                    std::to_string(line.time) + " " + line.kind + " " +
                    (line.kind == "shot" ? fs::path(line.details).filename().string() : line.details));
        }
        EXPECT_EQ(traces[0], traces[1]);
        const fs::path every = dir_ / (std::string(demo) + ".every") / "shots";
        const fs::path dropping = dir_ / (std::string(demo) + ".dropping") / "shots";
        int shots = 0;
        for (const auto& entry : fs::directory_iterator(every)) {
            ++shots;
            std::ifstream a(entry.path(), std::ios::binary),
                b(dropping / entry.path().filename(), std::ios::binary);
            const std::string bytesA{std::istreambuf_iterator<char>(a), {}},
                bytesB{std::istreambuf_iterator<char>(b), {}};
            EXPECT_FALSE(bytesA.empty());
            EXPECT_TRUE(bytesA == bytesB) << entry.path().filename();
        }
        EXPECT_GE(shots, 14);
    }
}
