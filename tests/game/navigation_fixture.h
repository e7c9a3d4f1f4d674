#pragma once
// The navigation screens on the generated content, driven by simulated
// touches and the back key, with a way to watch the next scene change: which
// scene enters, when, and through which transition.

#include "engine/core/director.h"
#include "engine/core/scene.h"
#include "game_fixture.h"

#include <optional>
#include <string>

namespace game_test {

inline constexpr int kTallWidth = 1136; // a tall phone's window
inline constexpr int kTallHeight = 640;

// Where a child taps the navigation screens' buttons, design points (y up), as the screens lay
// them out.
inline constexpr ze::Vec2 kPlayButton{517, 273};  // home screen
inline constexpr ze::Vec2 kSoundButton{742, 202}; // home screen
inline constexpr ze::Vec2 kEasy{307, 384};        // difficulty screen
inline constexpr ze::Vec2 kHard{717, 384};        // difficulty screen
inline constexpr ze::Vec2 kFruits{270, 384};      // category screen
inline constexpr ze::Vec2 kVegetables{750, 384};  // category screen
inline constexpr ze::Vec2 kBackButton{100, 670};  // difficulty and category screens

struct SceneChange {
    std::string name;            // as the trace shows it
    double at = 0;               // when it entered the stage
    ze::Transition transition{}; // as seen on screen
    double seconds = 0;          // how long the transition lasted
};

class NavigationTest : public GameTest {
protected:
    void SetUp() override;

    // Starts the game on the screen `--scene name` opens, on a tall phone when asked.
    void openScene(const std::string& name, bool tallPhone = false);
    // openScene, then the screen it opened as T.
    template <class T> T* openScreen(const std::string& name, bool tallPhone = false) {
        openScene(name, tallPhone);
        return screen<T>();
    }
    // The running screen's layer as T, or nullptr.
    template <class T> T* screen() const {
        ze::Scene* scene = ze::director().getRunningScene();
        if (!scene || scene->getChildren().empty()) return nullptr;
        return dynamic_cast<T*>(scene->getChildren().front().get());
    }

    void stepFor(double seconds);
    // Steps until the clock reads `time` (simulated seconds since the engine started).
    void stepUntil(double time);

    // The back key, dispatched with the frame this runs.
    void backKey();

    // The first scene that entered at or after `since`, stepping at most `within` seconds
    // until one does; then steps through its transition.
    std::optional<SceneChange> nextSceneChange(double since, double within = 3);
    // The name the trace gives the scene a factory builds.
    static std::string sceneName(std::unique_ptr<ze::Scene> scene);

private:
    const TraceRecord* sceneSince(double since) const;
    // The brightest channel of the pixel near the top-left corner of the frame drawn now.
    int cornerBrightness();
};

} // namespace game_test
