#pragma once
// The level-selection screens driven headless: fixture pictures sized like the
// real ones, one finger (or more) in design coordinates, and the names of the
// screens the selection leads to.

#include "catalogue/category.h"
#include "game_fixture.h"

#include <memory>
#include <string>

namespace ze {
class Scene;
}

namespace zanthorel {
class LevelSelectionScreen;
}

namespace game_test {

// Level buttons, page indicators, the back picture and both backgrounds.
const std::string& selectionContentDir();

inline constexpr float kButtonWidth = 164;
inline constexpr float kButtonHeight = 180;
inline constexpr float kIndicatorSide = 40;
inline constexpr ze::Size kMenuBackgroundSize{64, 48}; // "bg.png"
inline constexpr ze::Size kPlayBackgroundSize{32, 32}; // "backgrounds_ipad.png"

class SelectionTest : public GameTest {
protected:
    void SetUp() override;

    // Starts the game on the selection of a category, as `--scene` does.
    zanthorel::LevelSelectionScreen* open(zanthorel::Category category, int windowWidth = 128,
                                          int windowHeight = 96);
    // Comes back to the selection of a category in the same run.
    zanthorel::LevelSelectionScreen* reopen(zanthorel::Category category);
    zanthorel::LevelSelectionScreen* screen() const; // nullptr when another screen runs

    double elapsed() const; // simulated seconds since the screen was built
    void stepTo(double secondsSinceBuild);
    void stepFor(double seconds);

    // Where button d stands on screen while its page is shown.
    ze::Vec2 buttonCentre(int d) const;
    // Taps button d and waits until the next screen has replaced the selection.
    void chooseButton(int d);

    // The trace name of a scene that a navigation factory makes (never shown).
    static std::string nameOf(std::unique_ptr<ze::Scene> scene);
    std::string runningSceneName() const;

    double buildTime_ = 0;
};

} // namespace game_test
