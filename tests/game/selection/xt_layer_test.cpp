// The gesture layer on a stage: swipes, long taps, taps and double taps, with
// their thresholds, in simulated time.

#include "engine/core/director.h"
#include "engine/core/engine.h"
#include "game/selection/xt_layer.h"
#include "selection_fixture.h"

#include <cstdio>
#include <string>
#include <vector>

using game_test::fingerDown;
using game_test::fingerMove;
using game_test::fingerUp;
using zanthorel::XTLayer;
using zanthorel::XTTouchDirection;

namespace {

// Writes down every hook call, with the time it came.
class RecordingLayer : public XTLayer {
public:
    void xtTouchesEnded(ze::Vec2 point) override { note("ended", point); }
    void xtTapGesture(ze::Vec2 point) override { note("tap", point); }
    void xtDoubleTapGesture(ze::Vec2 point) override { note("double", point); }
    void xtLongTapGesture(ze::Vec2 point) override { note("long", point); }
    // The direction is written as its enum number, the distance in whole units and the speed to
    // two decimals, so a case can compare plain strings. A move of 400 in 200 ms is noted as
    // "swipe 1 400 2.00", which makes the speed units per millisecond.
    void xtSwipeGesture(XTTouchDirection direction, float distance, float speed) override {
        char text[64];
        std::snprintf(text, sizeof text, "swipe %d %.0f %.2f", static_cast<int>(direction),
                      static_cast<double>(distance), static_cast<double>(speed));
        calls.push_back(text);
        times.push_back(ze::director().getTotalTime());
    }

    // Gestures only, without the raw ended hooks.
    std::vector<std::string> gestures() const {
        std::vector<std::string> found;
        // rfind with position 0 matches only at the start of the text, so this drops exactly the
        // entries noted by xtTouchesEnded and keeps the rest in the order they came.
        for (const std::string& c : calls)
            if (c.rfind("ended", 0) != 0) found.push_back(c);
        return found;
    }

    // Every hook appends one entry here and one to times, so equal indexes belong together as long
    // as a test that reads times clears both.
    std::vector<std::string> calls;
    std::vector<double> times;

private:
    void note(const char* what, ze::Vec2 point) {
        char text[64];
        std::snprintf(text, sizeof text, "%s %.0f,%.0f", what, static_cast<double>(point.x),
                      static_cast<double>(point.y));
        calls.push_back(text);
        times.push_back(ze::director().getTotalTime());
    }
};

// Gives each test a fresh recording layer on the stage. The stage owns the layer, and layer_ only
// points at it.
class XTLayerTest : public game_test::StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        layer_ = stage_->addChild(std::make_unique<RecordingLayer>());
        layer_->setTouchEnabled(true);
    }
    // One finger from `from` to `to`, released `frames` frames (of 1/60 s) after it went down.
    void flick(ze::Vec2 from, ze::Vec2 to, int frames) {
        // The down and the move take one frame each, hence the 2 taken off below: with frames =
        // 12, ten more are stepped and the release comes 200 ms after the touch began. Values
        // under 2 do not fit this sum.
        fingerDown(from);
        fingerMove(to);
        ze::stepFrames(frames - 2);
        fingerUp(to);
    }

    RecordingLayer* layer_ = nullptr;
};

TEST_F(XTLayerTest, SwipesAndLongTapsFollowTheirThresholds) {
    struct Case {
        const char* what;
        ze::Vec2 from, to;
        int frames;
        std::vector<std::string> gestures; // after the tap wait
    };
    // Pairs of cases close in on each limit from both sides: 29 frames (483 ms) still swipe while
    // 30 (500 ms) do not, and 119 frames are not yet a long tap while 120 are. In height, 230 of
    // 768 is too short and 240 is enough. A long tap is reported at the release point, even after
    // a move.
    const Case cases[] = {
        {"400 left in 200 ms", {700, 400}, {300, 400}, 12, {"swipe 1 400 2.00"}},
        {"400 right in 200 ms", {300, 400}, {700, 400}, 12, {"swipe 0 400 2.00"}},
        {"300 left: 29.3 % of the width, moved, so no tap", {700, 400}, {400, 400}, 12, {}},
        {"240 up in 100 ms: 31.25 % of the height", {500, 200}, {500, 440}, 6, {"swipe 3 240 2.40"}},
        {"240 down in 100 ms", {500, 440}, {500, 200}, 6, {"swipe 2 240 2.40"}},
        {"230 up: 29.9 % of the height", {500, 200}, {500, 430}, 6, {}},
        {"exactly diagonal is never a swipe", {300, 100}, {700, 500}, 12, {}},
        {"400 left in 500 ms is too slow", {700, 400}, {300, 400}, 30, {}},
        {"400 left in 483 ms", {700, 400}, {300, 400}, 29, {"swipe 1 400 0.83"}},
        {"a long move of 2000 ms is a long tap", {700, 400}, {300, 400}, 120, {"long 300,400"}},
        {"1983 ms is not yet long, and it moved", {700, 400}, {300, 400}, 119, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        layer_->calls.clear();
        flick(c.from, c.to, c.frames);
        // Outlasts the quarter second a tap waits before it is reported, so an unwanted tap would
        // show up here and nothing pending runs into the next case.
        stepFor(0.5);
        EXPECT_EQ(layer_->gestures(), c.gestures);
    }
}

TEST_F(XTLayerTest, TapsAreCountedFromTheFirstReleaseAndReportedAQuarterSecondLater) {
    struct Case {
        const char* what;
        int releases;    // quick taps at one point, 4 frames apart
        bool moveInLast; // the last touch moves before its release
        std::vector<std::string> gestures;
    };
    // A move cancels a single tap but not a double one, which is reported at the last release,
    // hence 210 and not 200. A third release within the wait leaves no gesture at all.
    const Case cases[] = {
        {"one still tap", 1, false, {"tap 200,300"}},
        {"one tap that moved", 1, true, {}},
        {"two taps", 2, false, {"double 200,300"}},
        {"two taps, the last one moved", 2, true, {"double 210,300"}},
        {"three taps", 3, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        layer_->calls.clear();
        layer_->times.clear();
        double firstRelease = 0;
        for (int i = 0; i < c.releases; ++i) {
            fingerDown({200, 300});
            const bool move = c.moveInLast && i == c.releases - 1;
            if (move) fingerMove({210, 300});
            fingerUp({move ? 210.0f : 200.0f, 300});
            if (i == 0) firstRelease = now();
            // With the frame each for down and up, this makes the 4 frames between releases. Three
            // taps thus end 8 frames, about 0.13 s, after the first release, well inside the 0.25
            // s wait.
            ze::stepFrames(2);
        }
        stepFor(0.5);
        // Has to stop the test on a mismatch, because front() and back() below need at least one
        // recorded call.
        ASSERT_EQ(layer_->gestures(), c.gestures);
        if (c.gestures.empty()) continue;
        // The gesture comes 0.25 s after the first release, after that release's ended hook.
        EXPECT_EQ(layer_->calls.front().rfind("ended", 0), 0u);
        // The gesture is the last call, as the releases all came earlier. It can only arrive on a
        // frame, so one frame of 1/60 s is allowed either way, plus a little for rounding.
        EXPECT_NEAR(layer_->times.back() - firstRelease, 0.25, 1.0 / 60 + 1e-6);
    }
}

TEST_F(XTLayerTest, TheClockIsTheEnginesSimulatedTimeOfDay) {
    const std::int64_t before = XTLayer::millisecondNow();
    // 30 frames of 1/60 s are 500 ms. Only the difference is checked, so the time of day at which
    // the test starts does not matter.
    ze::stepFrames(30);
    EXPECT_EQ(XTLayer::millisecondNow() - before, 500);
}

} // namespace
