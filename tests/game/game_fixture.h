#pragma once
// A headless engine on small fixture content, with the trace and the log
// captured, and helpers to drive a play screen in simulated time.

#include "catalogue/category.h"
#include "catalogue/design_area.h"
#include "engine/core/engine.h"
#include "engine/core/geometry.h"
#include "engine/core/layer.h"
#include "game/flow/launch.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

struct SDL_Surface;

namespace zanthorel {
class PlayArea;
}

namespace game_test {

struct TraceRecord {
    double time;
    std::string kind;
    std::string details;
};

// Pictures and skeletons the play screens load for fruit levels 1, 14, 18
// and 61 and vegetable levels 1 and 17, written once per run. Sounds and particle files are left out:
// the engine stands in for them and still traces every call.
const std::string& fixtureContentDir();

// A plain PNG of one colour.
void writePicture(const std::filesystem::path& file, int width, int height, ze::Color3B colour);

// The design area the screens are laid out on, and two of its points the screens use.
inline constexpr ze::Size kDesignSize{zanthorel::kDesignWidth, zanthorel::kDesignHeight};
inline constexpr ze::Vec2 kDesignCentre{zanthorel::kDesignWidth / 2, zanthorel::kDesignHeight / 2};
inline constexpr ze::Vec2 kDesignTopCentre{zanthorel::kDesignWidth / 2, zanthorel::kDesignHeight};

// Sizes of the fixture pictures, in pixels.
inline constexpr float kPartSide = 150;
inline constexpr float kCharacterSide = 200; // the character's only attachment, above its origin

// Colours of a few fixture pictures, for the screenshot test.
inline constexpr ze::Color3B kBackgroundColour{40, 80, 160};
inline constexpr ze::Color3B kHelpButtonColour{250, 200, 0};
inline constexpr ze::Color3B kGearColour{255, 0, 255};
inline constexpr ze::Color3B kShadowColour{200, 60, 60}; // the whole fruit and its shadow

// One finger in design coordinates (y up), as the running screen sees it; each
// is dispatched with the next frame, which these run. Several fingers may be
// down at once, each under its own number.
void fingerDown(ze::Vec2 point, int finger = 0);
void fingerMove(ze::Vec2 point, int finger = 0);
void fingerUp(ze::Vec2 point, int finger = 0);
void fingerCancel(ze::Vec2 point, int finger = 0); // the system takes the touch away
// A child's tap: down in one frame, up in the next.
void tapAt(ze::Vec2 point, int finger = 0);
// Down at the first point, a move to each point between, up at the last.
void stroke(std::initializer_list<ze::Vec2> points, int finger = 0);

// A PNG read back, to look at its pixels by design point; empty when it cannot be read.
class Picture {
public:
    explicit Picture(const std::string& file);
    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    int width() const;
    int height() const;
    // The colour at a design point (y up) of a picture that shows the whole design area.
    ze::Color3B at(ze::Vec2 designPoint) const;
    // Every pixel as RGBA bytes, rows top to bottom; empty when the file could not be read.
    std::vector<std::uint8_t> rgbaBytes() const;

private:
    SDL_Surface* surface_ = nullptr;
};

class GameTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the game as the host does, on a small window (or the size given).
    void launch(const zanthorel::LaunchOptions& options);
    void launch(const zanthorel::LaunchOptions& options, int windowWidth, int windowHeight);

    // The engine alone on the fixture content, trace and log captured.
    void startEngine(int windowWidth, int windowHeight);
    double now() const;
    // Files of the `sound` records traced at or after `since` (simulated seconds).
    std::vector<std::string> soundsSince(double since) const;
    // Details of the records of this kind traced at or after `since`.
    std::vector<std::string> tracedSince(const std::string& kind, double since) const;
    // Time and id of the first play of a sound file (-1 and "" when it never played).
    double soundTime(const std::string& file) const;
    std::string soundId(const std::string& file) const;
    bool traced(const std::string& kind, const std::string& details) const;
    // Time of the first record of this kind and details, or -1.
    double timeOf(const std::string& kind, const std::string& details) const;
    std::size_t logsAbout(const std::string& text) const;

    std::vector<TraceRecord> traces_;
    std::vector<std::string> logs_;
    std::string writableDir_;
    std::string contentDir_ = fixtureContentDir();            // set before launching to play real content
    ze::RenderBackend backend_ = ze::RenderBackend::Software; // set before launching to draw with OpenGL
    std::function<std::vector<std::string>()>
        firstPictures_; // names pictures as the engine starts, as the host does
    std::unique_ptr<ze::Application> app_;
};

// A running scene with an empty layer to put nodes on, for the helpers that
// need no screen; the design size and the layout units are set as at launch.
class StageTest : public GameTest {
protected:
    void SetUp() override;
    // Steps whole frames for this many simulated seconds.
    void stepFor(double seconds);

    ze::Layer* stage_ = nullptr;
};

class PlayAreaTest : public GameTest {
protected:
    // Opens the fruit play screen of a level the way `--scene PlayArea --level N [--hard]` does.
    zanthorel::PlayArea* open(int level, bool hard = false);
    // ... or the play screen of any category (`--scene PlayArea_Vegetables ...`).
    zanthorel::PlayArea* open(zanthorel::Category category, int level, bool hard = false);
    zanthorel::PlayArea* screen() const; // the running screen

    // Simulated seconds since the screen was built.
    double elapsed() const;
    void stepTo(double secondsSinceBuild);
    void stepFor(double seconds);

    // Picks part i up where it lies and drags it so that the part sits at `at`.
    void dragPart(int i, ze::Vec2 at);
    // Picks part i up and drops it on its home; the finger stays down.
    void snapPart(int i);
    // Snaps every part, one after another; returns the time of the last snap.
    double completePuzzle();
    // What the screen shows now at a design point, from a screenshot.
    ze::Color3B shownAt(ze::Vec2 point);

    double buildTime_ = 0;
};

} // namespace game_test
