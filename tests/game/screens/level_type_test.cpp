// The difficulty screen: a mode is chosen once, the back button works while
// it slides in, the back key is ignored once a mode is chosen, and the tall
// phone's pressed background.
#include "navigation_fixture.h"

#include "engine/core/sprite.h"
#include "engine/input/menu.h"
#include "engine/render/texture.h"
#include "game/core/game_state.h"
#include "game/screens/level_type.h"
#include "game/widgets/particle_setup.h"

#include <cmath>

namespace game_test {
namespace {

using zanthorel::Level_Type;

class LevelTypeTest : public NavigationTest {
protected:
    Level_Type* open(bool tallPhone = false) { return openScreen<Level_Type>("Level_Type", tallPhone); }
};

struct ModeCase {
    const char* name;
    ze::Vec2 first, second; // tapped 0.1 s apart, well before the screen leaves
    bool easy;
    ze::Vec2 burst;
};

void PrintTo(const ModeCase& c, std::ostream* os) {
    *os << c.name;
}

class LevelTypeModes : public LevelTypeTest, public testing::WithParamInterface<ModeCase> {};

// The first press decides; every button is dead after it, the other mode's included.
TEST_P(LevelTypeModes, TheFirstPressDecides) {
    const ModeCase& c = GetParam();
    zanthorel::isEasy = !c.easy;
    Level_Type* screen = open();
    stepFor(1.0);
    tapAt(c.first);
    EXPECT_EQ(zanthorel::isEasy, c.easy);
    EXPECT_FALSE(screen->Mode_Menu->isEnabled());
    EXPECT_FALSE(screen->Back_Menu->isEnabled());
    ze::MenuItemImage* pressed = c.easy ? screen->Easy_Button : screen->Hard_Button;
    EXPECT_FLOAT_EQ(pressed->getRotation(), 0);
    EXPECT_EQ(screen->Particles->Particle_Position, c.burst);

    stepFor(0.05);
    tapAt(c.second);
    EXPECT_EQ(zanthorel::isEasy, c.easy);
    stepFor(0.3);
    EXPECT_EQ(soundsSince(0), std::vector<std::string>{"particle.mp3"});
}

INSTANTIATE_TEST_SUITE_P(Modes, LevelTypeModes,
                         testing::Values(ModeCase{"EasyThenHard", kEasy, kHard, true, {266, 396}},
                                         ModeCase{"HardThenEasy", kHard, kEasy, false, {749, 396}},
                                         ModeCase{"EasyThenBackButton", kEasy, {100, 670}, true, {266, 396}}),
                         [](const testing::TestParamInfo<ModeCase>& info) {
                             return std::string(info.param.name);
                         });

// Two fingers on both buttons at once: one mode only.
TEST_F(LevelTypeTest, TwoFingersOnBothModesChooseOne) {
    open();
    stepFor(1.0);
    fingerDown(kEasy, 0);
    fingerDown(kHard, 1);
    fingerUp(kHard, 1);
    fingerUp(kEasy, 0);
    EXPECT_TRUE(zanthorel::isEasy);
    stepFor(0.3);
    EXPECT_EQ(tracedSince("scene", 0), (std::vector<std::string>{"Level_Type", "Level_Category"}));
}

// The back key cannot race the way forward once a mode is chosen.
// One screen up, once: the wait for the category screen ends with this screen.
TEST_F(LevelTypeTest, TheBackKeyRightAfterAModeIsChosenGoesHomeOnce) {
    open();
    stepFor(1.0);
    tapAt(kEasy);
    stepFor(0.1);
    backKey();
    stepFor(2.0);
    EXPECT_EQ(tracedSince("scene", 0), (std::vector<std::string>{"Level_Type", "MainScreen"}));
    EXPECT_EQ(tracedSince("stopall", 0).size(), 1u);
}

// From the moment the screen is shown the back button answers, wherever its slide has got to.
TEST_F(LevelTypeTest, TheBackButtonWorksWhileItSlidesIn) {
    Level_Type* screen = open();
    stepFor(0.75);
    const ze::Vec2 button = screen->Back_Menu->convertToWorldSpace(screen->Back_Button->getPosition());
    ASSERT_GT(std::abs(button.x - 100), 5) << "still sliding";
    const double start = now();
    tapAt(button);
    EXPECT_EQ(soundsSince(start), std::vector<std::string>{"other button.mp3"});
    const std::optional<SceneChange> change = nextSceneChange(start);
    ASSERT_TRUE(change);
    EXPECT_EQ(change->name, "MainScreen");
}

// On a tall phone the screen is compressed and the background shows the other
// picture for as long as a finger stays on it.
TEST_F(LevelTypeTest, TallPhonePressedBackground) {
    Level_Type* screen = open(true);
    ASSERT_TRUE(zanthorel::isIphone5);
    EXPECT_FLOAT_EQ(screen->getScaleX(), 0.8f);
    EXPECT_FLOAT_EQ(screen->Background->getScaleX(), 1.25f);
    EXPECT_FLOAT_EQ(screen->Back_Menu->getPositionX(), 100 - 120);
    stepFor(1.0);

    ze::Sprite* pressed = screen->Background->getSelectedImage();
    ASSERT_NE(pressed, nullptr);
    EXPECT_EQ(pressed->getTexture()->getName(), "backgrounds_ipad.png");
    const ze::Vec2 field{512, 80}; // below the buttons
    fingerDown(field);
    EXPECT_TRUE(pressed->isVisible());
    EXPECT_FALSE(screen->Background->getNormalImage()->isVisible());
    stepFor(0.5);
    EXPECT_TRUE(pressed->isVisible());
    fingerUp(field);
    EXPECT_FALSE(pressed->isVisible());
    EXPECT_TRUE(screen->Background->getNormalImage()->isVisible());
    EXPECT_EQ(tracedSince("scene", 0), std::vector<std::string>{"Level_Type"});
}

class LevelTypePress : public LevelTypeTest, public testing::WithParamInterface<bool> {};

// A pressed mode button squeezes sideways on tall phones and stretches up elsewhere.
TEST_P(LevelTypePress, DependsOnTheDevice) {
    const bool tall = GetParam();
    Level_Type* screen = open(tall);
    stepFor(1.0);
    tapAt(screen->Mode_Menu->convertToWorldSpace(screen->Easy_Button->getPosition()));
    ASSERT_TRUE(zanthorel::isEasy);
    stepFor(0.03);
    if (tall) {
        EXPECT_LT(screen->Easy_Button->getScaleX(), 1.0f);
        EXPECT_FLOAT_EQ(screen->Easy_Button->getScaleY(), 1.0f);
    } else {
        EXPECT_FLOAT_EQ(screen->Easy_Button->getScaleX(), 1.0f);
        EXPECT_GT(screen->Easy_Button->getScaleY(), 1.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Devices, LevelTypePress, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "TallPhone" : "Other");
                         });

} // namespace
} // namespace game_test
