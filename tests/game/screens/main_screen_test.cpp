// The home screen: its start, the first 2 s without touch, the title twirl,
// the sound switch, the play button and the back key.
#include "navigation_fixture.h"

#include "engine/core/engine.h"
#include "engine/core/sprite.h"
#include "engine/input/menu_item.h"
#include "engine/particles/particle_system.h"
#include "engine/render/texture.h"
#include "game/core/game_state.h"
#include "game/screens/main_screen.h"

#include <algorithm>

namespace game_test {
namespace {

using zanthorel::MainScreen;

constexpr ze::Vec2 kTitle{512, 550};

class MainScreenTest : public NavigationTest {
protected:
    MainScreen* open(bool tallPhone = false) { return openScreen<MainScreen>("MainScreen", tallPhone); }
    static std::string soundPicture(const MainScreen& home) {
        return home.Sound_Button->getNormalImage()->getTexture()->getName();
    }
    std::size_t plays(const std::string& file) const {
        const std::vector<std::string> sounds = soundsSince(0);
        return static_cast<std::size_t>(std::count(sounds.begin(), sounds.end(), file));
    }
};

TEST_F(MainScreenTest, IsTheFirstScreenOfARun) {
    launch({});
    EXPECT_TRUE(traced("scene", "MainScreen"));
    ASSERT_NE(screen<MainScreen>(), nullptr);
    EXPECT_TRUE(traced("bridge", "ZEVPromotion_ShowHomeScreenPopup"));
}

TEST_F(MainScreenTest, TheTitleDropsAndTheLogoGlitterAppearsAt0_7s) {
    MainScreen* home = open();
    EXPECT_EQ(home->Title->getPosition(), ze::Vec2(512, 750));
    EXPECT_FALSE(home->Logo_Particles->isVisible());
    stepUntil(0.68);
    EXPECT_FALSE(home->Logo_Particles->isVisible());
    stepUntil(0.72);
    EXPECT_TRUE(home->Logo_Particles->isVisible());
    stepUntil(1.6);
    EXPECT_NEAR(home->Title->getPositionY(), 550, 1e-3);
    EXPECT_EQ(home->Title->numberOfRunningActions(), 0u);
}

// Nothing answers in the first 2 s, the sound button included; then everything does.
TEST_F(MainScreenTest, TapsInTheFirstTwoSecondsDoNothing) {
    MainScreen* home = open();
    stepUntil(1.6); // the title has landed
    for (ze::Vec2 point : {kSoundButton, kTitle, kPlayButton})
        tapAt(point);
    stepUntil(1.95);
    EXPECT_EQ(soundsSince(0), std::vector<std::string>{});
    EXPECT_EQ(zanthorel::music, 1);
    EXPECT_EQ(home->Title->numberOfRunningActions(), 0u);
    EXPECT_FALSE(home->isScheduled("chnageSceneEffect"));

    stepUntil(2.0);
    EXPECT_TRUE(home->isTouchEnabled());
    tapAt(kSoundButton);
    EXPECT_EQ(zanthorel::music, 0);
}

TEST_F(MainScreenTest, TheTitleTwirlsAgainOnlyOnceItsTwirlHasEnded) {
    MainScreen* home = open();
    stepUntil(2.0);
    tapAt(kTitle);
    ASSERT_EQ(home->Title->numberOfRunningActions(), 2u); // the twirl and the jump
    stepFor(1.0);
    tapAt(kTitle);
    EXPECT_EQ(home->Title->numberOfRunningActions(), 2u);
    stepFor(1.6); // the first twirl is over now, 2.5 s after it began
    EXPECT_EQ(home->Title->numberOfRunningActions(), 0u);
    EXPECT_NEAR(home->Title->getPositionY(), 550, 1e-3);
    tapAt(kTitle);
    EXPECT_EQ(home->Title->numberOfRunningActions(), 2u);
    EXPECT_EQ(soundsSince(0), std::vector<std::string>{});
}

// The switch flips the volumes and the picture; the music track plays on throughout.
TEST_F(MainScreenTest, TheSoundButtonSwitchesTheVolumesNotTheMusic) {
    MainScreen* home = open();
    stepUntil(2.0);
    const double start = now();
    tapAt(kSoundButton);
    EXPECT_EQ(zanthorel::music, 0);
    EXPECT_EQ(soundPicture(*home), "Main_Sound_Off.png");
    EXPECT_EQ(tracedSince("volume", start), (std::vector<std::string>{"effects 0.0", "music 0.0"}));
    EXPECT_EQ(soundsSince(start), std::vector<std::string>{"other button.mp3"});

    stepFor(0.6); // the squash is over
    const double again = now();
    tapAt(kSoundButton);
    EXPECT_EQ(zanthorel::music, 1);
    EXPECT_EQ(soundPicture(*home), "Main_Sound_on.png");
    EXPECT_EQ(tracedSince("volume", again), (std::vector<std::string>{"effects 1.0", "music 1.0"}));
    EXPECT_EQ(tracedSince("pause", 0), std::vector<std::string>{});
    EXPECT_EQ(tracedSince("music", 0), std::vector<std::string>{"MUSIC.mp3 loop"});
}

TEST_F(MainScreenTest, OpensSilentWhenTheSoundIsOff) {
    zanthorel::music = 0;
    MainScreen* home = open();
    EXPECT_EQ(soundPicture(*home), "Main_Sound_Off.png");
    EXPECT_EQ(home->Sound_Button->getSelectedImage()->getTexture()->getName(), "Main_Sound_Off.png");
    const std::vector<std::string> volumes = tracedSince("volume", 0);
    ASSERT_GE(volumes.size(), 2u);
    EXPECT_EQ(volumes[volumes.size() - 2], "effects 0.0");
    EXPECT_EQ(volumes.back(), "music 0.0");
}

// One press: the button spins, both particle systems fly, and 1 s later the
// difficulty screen comes in; a second tap in that second does nothing.
TEST_F(MainScreenTest, ThePlayButtonLeadsOnOnce) {
    MainScreen* home = open();
    stepUntil(2.0);
    const std::size_t children = home->getChildren().size();
    fingerDown(kPlayButton);
    const double pressed = now();
    EXPECT_FALSE(home->isTouchEnabled());
    EXPECT_EQ(home->getChildren().size(), children + 2); // the leaves and the sack
    fingerUp(kPlayButton);
    stepFor(0.3);
    tapAt(kPlayButton);
    tapAt(kSoundButton);
    EXPECT_EQ(plays("Play Button.mp3"), 1u);
    EXPECT_EQ(plays("other button.mp3"), 0u);
    EXPECT_EQ(zanthorel::music, 1);

    const std::optional<SceneChange> change = nextSceneChange(pressed);
    ASSERT_TRUE(change);
    EXPECT_EQ(change->name, "Level_Type");
    EXPECT_NEAR(change->at - pressed, 1.0, 2.0 / 60);
}

// Several fingers landing on the play button in the same frame press it once.
TEST_F(MainScreenTest, FingersTogetherOnThePlayButtonPressItOnce) {
    MainScreen* home = open();
    stepUntil(2.0);
    const std::size_t children = home->getChildren().size();
    for (int finger = 0; finger < 3; ++finger)
        ze::touchDown(ze::director().convertToUI(kPlayButton + ze::Vec2(10.0f * finger, 0)), finger);
    ze::stepFrames(1);
    EXPECT_EQ(plays("Play Button.mp3"), 1u);
    EXPECT_EQ(home->getChildren().size(), children + 2);
    ASSERT_TRUE(nextSceneChange(now()));
    EXPECT_EQ(tracedSince("scene", 0), (std::vector<std::string>{"MainScreen", "Level_Type"}));
}

// The home screen stays; the platform gets the key and the game logs it.
TEST_F(MainScreenTest, TheBackKeyGoesToTheMainActivity) {
    open();
    backKey();
    stepFor(1.0);
    EXPECT_TRUE(traced("bridge", "MainActivity_BackKey"));
    EXPECT_EQ(logsAbout("Back Key Click"), 1u);
    EXPECT_EQ(tracedSince("scene", 0), std::vector<std::string>{"MainScreen"});
}

TEST_F(MainScreenTest, TallPhonesCompressTheScreenAndMoveTheLeavesLeft) {
    MainScreen* home = open(true);
    ASSERT_TRUE(zanthorel::isIphone5);
    EXPECT_FLOAT_EQ(home->getScaleX(), 0.8f);
    EXPECT_FLOAT_EQ(home->Background->getScaleX(), 1.25f);
    std::vector<float> leavesX;
    for (const auto& child : home->getChildren()) {
        auto* sprite = dynamic_cast<ze::Sprite*>(child.get());
        if (sprite && sprite->getAnchorPoint() == ze::Vec2(0, 0.5f))
            leavesX.push_back(sprite->getPositionX());
    }
    ASSERT_EQ(leavesX.size(), 3u);
    EXPECT_NEAR(leavesX[0], -50.02734f - 140, 1e-3);
    EXPECT_NEAR(leavesX[1], -17.71875f - 140, 1e-3);
    EXPECT_NEAR(leavesX[2], 4.820312f - 140, 1e-3);
}

} // namespace
} // namespace game_test
