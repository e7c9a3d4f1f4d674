/*
 * Generates the pictures for the level selection tests once per process, then opens the selection
 * screen and drives it in simulated time. Opening and reopening both restart the clock that
 * elapsed(), stepTo() and stepFor() count from, so one of them must come before any timed step.
 * The screen is looked up in the running scene on each use and not kept, so the helpers follow
 * scene changes.
 */
#include "selection_fixture.h"
#include "tests/support/stepping.h"

#include "engine/core/director.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/sprite.h"
#include "game/core/navigation.h"
#include "game/selection/level_selection_screen.h"
#include "game/selection/scroll_layer.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;

namespace game_test {

namespace {

// The process id keeps test programs that run side by side out of each other's folder.
fs::path selectionDir() {
    return fs::temp_directory_path() / ("zanthorel_selection_tests_" + std::to_string(getpid()));
}

// The pattern takes one number, counted from 1 up to and including count, so 46 gives
// Fruits_Level_1.png to Fruits_Level_46.png. The folder must already exist.
void writeButtons(const fs::path& dir, const char* pattern, int count, ze::Color3B colour) {
    for (int d = 1; d <= count; ++d) {
        char name[64];
        std::snprintf(name, sizeof name, pattern, d);
        writePicture(dir / name, static_cast<int>(kButtonWidth), static_cast<int>(kButtonHeight), colour);
    }
}

} // namespace

const std::string& selectionContentDir() {
    // The static runs the lambda on the first call only; later calls return the same path without
    // rewriting files, so all tests of the process share one set.
    static const std::string dir = [] {
        const fs::path path = selectionDir();
        // Clears what an earlier process with the same id may have left, for instance after a
        // crash that skipped the exit handler.
        fs::remove_all(path);
        fs::create_directories(path);
        writeButtons(path, "Fruits_Level_%d.png", 46, {230, 90, 80});
        writeButtons(path, "Vagitable_Level_%d.png", 39, {90, 200, 90});
        const int side = static_cast<int>(kIndicatorSide);
        writePicture(path / "Level_Selected.png", side, side, {250, 200, 0});
        writePicture(path / "Level_UnSelected.png", side, side, {240, 240, 240});
        writePicture(path / "Setting_back.png", 110, 110, {240, 70, 60});
        writePicture(path / "bg.png", static_cast<int>(kMenuBackgroundSize.width),
                     static_cast<int>(kMenuBackgroundSize.height), {120, 200, 250});
        writePicture(path / "backgrounds_ipad.png", static_cast<int>(kPlayBackgroundSize.width),
                     static_cast<int>(kPlayBackgroundSize.height), {40, 80, 160});
        // atexit takes a plain function, so the lambda cannot capture path and works it out again.
        std::atexit([] { fs::remove_all(selectionDir()); });
        return path.string();
    }();
    return dir;
}

// ---- SelectionTest

void SelectionTest::SetUp() {
    GameTest::SetUp();
    contentDir_ = selectionContentDir();
}

zanthorel::LevelSelectionScreen* SelectionTest::open(zanthorel::Category category, int windowWidth,
                                                     int windowHeight) {
    const bool fruit = category == zanthorel::Category::Fruit;
    launch({.scene = fruit ? "Level_Selection" : "Level_Selection_Vegetables"}, windowWidth, windowHeight);
    buildTime_ = now();
    return screen();
}

zanthorel::LevelSelectionScreen* SelectionTest::reopen(zanthorel::Category category) {
    // From another screen, as in the game: the pager of the screen left behind
    // must not publish its page over the new screen's.
    ze::director().replaceScene(ze::Scene::create());
    // A frame passes with the empty scene requested, so the two replacements do not fall into the
    // same one.
    ze::stepFrames(1);
    ze::director().replaceScene(zanthorel::levelSelectionScene(category));
    ze::stepFrames(1);
    buildTime_ = now();
    return screen();
}

// Null when no scene runs, when it has no children, or when its first child is another kind of
// screen, as after leaving the selection.
zanthorel::LevelSelectionScreen* SelectionTest::screen() const {
    ze::Scene* scene = ze::director().getRunningScene();
    if (!scene || scene->getChildren().empty()) return nullptr;
    return dynamic_cast<zanthorel::LevelSelectionScreen*>(scene->getChildren().front().get());
}

double SelectionTest::elapsed() const {
    return now() - buildTime_;
}

// Counts from the last open() or reopen(), not from now: stepTo(2) half a second after the build
// steps 1.5 s further.
void SelectionTest::stepTo(double secondsSinceBuild) {
    test_support::stepUntil(buildTime_ + secondsSinceBuild);
}

void SelectionTest::stepFor(double seconds) {
    stepTo(elapsed() + seconds);
}

// Needs the selection screen to be running. The button's position is relative to its parent, so
// the parent converts it; the result holds only until the row moves.
ze::Vec2 SelectionTest::buttonCentre(int d) const {
    const ze::Sprite* button = screen()->levelButton(d);
    return button->getParent()->convertToWorldSpace(button->getPosition());
}

// The 1.0 s covers the 0.8 s of delay and transition with 0.2 s to spare, so afterwards screen()
// no longer finds the selection screen if the button opened a level.
void SelectionTest::chooseButton(int d) {
    const ze::Vec2 at = buttonCentre(d);
    tapAt(at);
    stepFor(1.0); // 0.5 s to the play screen, then its 0.3 s transition
}

// Takes over the scene, which is destroyed once the name has been copied out.
std::string SelectionTest::nameOf(std::unique_ptr<ze::Scene> scene) {
    return scene->traceName();
}

std::string SelectionTest::runningSceneName() const {
    return ze::director().getRunningScene()->traceName();
}

} // namespace game_test
