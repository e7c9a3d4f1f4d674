/*
 * Drives the launched game frame by frame in simulated time and reports how one scene gives way to
 * the next. Two sources are combined: the captured trace tells which scene entered and when, while
 * screenshots of one corner pixel, taken on each frame of the transition, tell how it looked. A
 * scene has to be opened first, because stepping and the director calls work on the engine that
 * the launch starts.
 */
#include "navigation_fixture.h"
#include "tests/support/stepping.h"

#include "engine/core/engine.h"
#include "engine/input/input_queue.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <filesystem>

namespace game_test {

namespace {

// A fade passes through black; the other transitions never darken the corner.
constexpr int kDarkBrightness = 40;
constexpr double kFrame = 1.0 / 60;

} // namespace

void NavigationTest::SetUp() {
    GameTest::SetUp();
    contentDir_ = ZANTHOREL_CONTENT_DIR;
}

void NavigationTest::openScene(const std::string& name, bool tallPhone) {
    if (tallPhone) {
        launch({.scene = name}, kTallWidth, kTallHeight);
    } else {
        launch({.scene = name});
    }
}

void NavigationTest::stepFor(double seconds) {
    test_support::stepFor(seconds);
}

void NavigationTest::stepUntil(double time) {
    test_support::stepUntil(time);
}

void NavigationTest::backKey() {
    ze::queueBackKey();
    ze::stepFrames(1);
}

const TraceRecord* NavigationTest::sceneSince(double since) const {
    for (const TraceRecord& r : traces_) {
        // The small tolerance keeps a scene traced at exactly `since` from being missed through
        // floating-point rounding.
        if (r.kind == "scene" && r.time >= since - 1e-9) return &r;
    }
    return nullptr;
}

std::optional<SceneChange> NavigationTest::nextSceneChange(double since, double within) {
    const double end = now() + within;
    while (!sceneSince(since)) {
        if (now() > end) return std::nullopt;
        ze::stepFrames(1);
    }
    SceneChange change;
    change.name = sceneSince(since)->details;
    change.at = sceneSince(since)->time;
    // With no transition running, `seconds` stays 0 and `transition` keeps its zero value, so
    // neither says anything about the screen.
    if (!ze::director().isInTransition()) return change;

    int darkest = cornerBrightness();
    while (ze::director().isInTransition()) {
        ze::stepFrames(1);
        darkest = std::min(darkest, cornerBrightness());
    }
    // The loop sees the end only after stepping past it, so one frame is taken off: entered at 1.0
    // and left at 1.0 + 31/60 gives 0.5 s.
    change.seconds = now() - kFrame - change.at;
    change.transition = darkest < kDarkBrightness ? ze::Transition::Fade : ze::Transition::ProgressInOut;
    return change;
}

int NavigationTest::cornerBrightness() {
    const std::string file = writableDir_ + "/frame.png";
    // Failures count as full brightness, so a frame that could not be read never passes for the
    // black of a fade.
    if (!ze::director().saveScreenshot(file)) return 255;
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) return 255;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    // Third row, third pixel: `pitch` is the row length in bytes, and RGBA32 takes 4 bytes a
    // pixel.
    const auto* pixel = static_cast<const Uint8*>(rgba->pixels) + 2 * rgba->pitch + 2 * 4;
    const int brightness = std::max({pixel[0], pixel[1], pixel[2]});
    SDL_FreeSurface(rgba);
    return brightness;
}

std::string NavigationTest::sceneName(std::unique_ptr<ze::Scene> scene) {
    return scene->traceName();
}

} // namespace game_test
