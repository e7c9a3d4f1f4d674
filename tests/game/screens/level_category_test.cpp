// The category screen: a picture is chosen once (also while it still slides
// in), everything else goes dead, a miss changes nothing, and the tall-phone
// layout.
#include "navigation_fixture.h"

#include "engine/core/engine.h"
#include "engine/core/sprite.h"
#include "engine/input/menu.h"
#include "engine/render/texture.h"
#include "game/core/game_state.h"
#include "game/core/navigation.h"
#include "game/screens/level_category.h"
#include "game/widgets/particle_setup.h"

#include <algorithm>

namespace game_test {
namespace {

using zanthorel::Level_Category;

class LevelCategoryTest : public NavigationTest {
protected:
    Level_Category* open(bool tallPhone = false) {
        return openScreen<Level_Category>("Level_Category", tallPhone);
    }
};

struct ChoiceCase {
    const char* name;
    double at; // seconds after the build
    bool fruits;
};

void PrintTo(const ChoiceCase& c, std::ostream* os) {
    *os << c.name;
}

class LevelCategoryChoice : public LevelCategoryTest, public testing::WithParamInterface<ChoiceCase> {};

// The touched picture rests at once where it belongs and bounces; the other
// picture and the back button are dead until the screen leaves.
TEST_P(LevelCategoryChoice, IsMadeOnce) {
    const ChoiceCase& c = GetParam();
    Level_Category* screen = open();
    stepFor(c.at);
    ze::Sprite* picture = c.fruits ? screen->Fruits_Picture : screen->Vegetables_Picture;
    const ze::Vec2 rest = c.fruits ? kFruits : kVegetables;
    const ze::Vec2 other = c.fruits ? kVegetables : kFruits;
    // Touch the picture where it is now (it may still be sliding in).
    fingerDown(picture->getPosition());
    EXPECT_EQ(screen->Chosen_Category, c.fruits ? 1 : 2);
    EXPECT_EQ(picture->getPosition(), rest);
    EXPECT_FLOAT_EQ(picture->getRotation(), 0);
    EXPECT_FALSE(screen->isTouchEnabled());
    EXPECT_FALSE(screen->Back_Menu->isEnabled());
    EXPECT_EQ(screen->Particles->Particle_Position, c.fruits ? ze::Vec2(266, 396) : ze::Vec2(749, 396));
    fingerUp(rest);
    const double chosen = now() - 2.0 / 60;

    tapAt(other);
    tapAt(kBackButton);
    EXPECT_EQ(screen->Chosen_Category, c.fruits ? 1 : 2);
    const std::optional<SceneChange> change = nextSceneChange(chosen + 1.0 / 60);
    ASSERT_TRUE(change);
    EXPECT_NEAR(change->at - chosen, 0.5, 1.5 / 60);
    EXPECT_EQ(change->name, sceneName(zanthorel::levelSelectionScene(
                                c.fruits ? zanthorel::Category::Fruit : zanthorel::Category::Vegetable)));
    const std::vector<std::string> sounds = soundsSince(0);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "particle.mp3"), 1);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "other button.mp3"), 0);
    EXPECT_EQ(tracedSince("stopall", 0), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Pictures, LevelCategoryChoice,
                         testing::Values(ChoiceCase{"FruitsAtRest", 1.0, true},
                                         ChoiceCase{"VegetablesAtRest", 1.0, false},
                                         ChoiceCase{"FruitsWhileSlidingIn", 0.2, true},
                                         ChoiceCase{"VegetablesBeforeTheWobble", 0.6, false}),
                         [](const testing::TestParamInfo<ChoiceCase>& info) {
                             return std::string(info.param.name);
                         });

// The chosen picture does not start its wobble after the choice.
// One screen up, once: the wait for the level selection ends with this screen.
TEST_F(LevelCategoryTest, TheBackKeyRightAfterAChoiceGoesToTheDifficultyScreenOnce) {
    open();
    stepFor(1.0);
    const double chosenAt = now();
    tapAt(kFruits);
    stepFor(0.1);
    backKey();
    stepFor(2.0);
    EXPECT_EQ(tracedSince("scene", chosenAt), std::vector<std::string>{"Level_Type"});
    EXPECT_EQ(tracedSince("stopall", chosenAt).size(), 1u);
}

TEST_F(LevelCategoryTest, AnEarlyChoiceCancelsTheWobble) {
    Level_Category* screen = open();
    stepFor(0.6);
    fingerDown(screen->Fruits_Picture->getPosition());
    stepFor(0.15); // past the 0.7 s at which the wobbles start
    EXPECT_FLOAT_EQ(screen->Fruits_Picture->getRotation(), 0);
    EXPECT_NE(screen->Vegetables_Picture->getRotation(), 0);
}

// Both pictures touched in the same frame: the first finger's choice holds.
TEST_F(LevelCategoryTest, FingersOnBothPicturesChooseOnce) {
    Level_Category* screen = open();
    stepFor(1.0);
    ze::touchDown(ze::director().convertToUI(kVegetables), 0);
    ze::touchDown(ze::director().convertToUI(kFruits), 1);
    ze::stepFrames(1);
    EXPECT_EQ(screen->Chosen_Category, 2);
    stepFor(0.6);
    const std::vector<std::string> sounds = soundsSince(0);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "particle.mp3"), 1);
}

TEST_F(LevelCategoryTest, AMissChangesNothing) {
    Level_Category* screen = open();
    stepFor(1.0);
    tapAt({512, 60});
    tapAt({512, 700});
    EXPECT_EQ(screen->Chosen_Category, 0);
    EXPECT_TRUE(screen->isTouchEnabled());
    EXPECT_TRUE(screen->Back_Menu->isEnabled());
    EXPECT_EQ(logsAbout("ccp(POSX*512,POSY*60)"), 1u);
    screen->GoPlayArea(); // nothing chosen: nowhere to go
    stepFor(0.5);
    EXPECT_EQ(tracedSince("scene", 0), std::vector<std::string>{"Level_Category"});
}

TEST_F(LevelCategoryTest, TallPhoneLayout) {
    Level_Category* screen = open(true);
    ASSERT_TRUE(zanthorel::isIphone5);
    EXPECT_EQ(screen->Background->getTexture()->getName(), "backgrounds_ipad.png");
    EXPECT_EQ(screen->Background->getPosition(), kDesignCentre);
    EXPECT_FLOAT_EQ(screen->Background->getScaleX(), 1.25f);
    EXPECT_FLOAT_EQ(screen->Background->getScaleY(), 1.0f);
    EXPECT_FLOAT_EQ(screen->getScaleX(), 0.8f);
    EXPECT_FLOAT_EQ(screen->Back_Menu->getPositionX(), 100 - 120);
    // Touches still land on the pictures of the compressed screen.
    stepFor(1.0);
    fingerDown(screen->convertToWorldSpace(kVegetables));
    EXPECT_EQ(screen->Chosen_Category, 2);
}

TEST_F(LevelCategoryTest, OtherDevicesShowTheGarden) {
    Level_Category* screen = open();
    EXPECT_EQ(screen->Background->getTexture()->getName(), "bg.png");
    EXPECT_FLOAT_EQ(screen->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(screen->Back_Menu->getPositionX(), 100);
}

} // namespace
} // namespace game_test
