// The effect catalogue: each recipe's length and where it leaves the node.
#include "game_fixture.h"

#include "engine/core/engine.h"

#include "engine/core/sprite.h"
#include "game/core/game_state.h"
#include "game/effects/effects.h"

#include <functional>

namespace game_test {
namespace {

using zanthorel::Effects;
using Recipe = void (*)(ze::Node*, float, float);

struct RecipeCase {
    const char* name;
    Recipe recipe;
    // The two numbers handed to the recipe after the node, in that order.
    float a, b;
    double length;
    ze::Vec2 endScale; // in units of (POSX, POSY) = (1.5, 1.25); M = 1.375
};

// Lets a failed case print its recipe's name. It has to stay in the namespace of RecipeCase for
// the test library to find it.
std::ostream& operator<<(std::ostream& os, const RecipeCase& c) {
    return os << c.name;
}

// These belong to the screen size set in the test below and must change along with it. M is (1.5 +
// 1.25) / 2 = 1.375.
constexpr float X = 1.5f, Y = 1.25f, M = (X + Y) / 2;

class EffectRecipe : public StageTest, public ::testing::WithParamInterface<RecipeCase> {};

// A screen of 1536 x 960 gives layout units that tell X, Y and M apart.
TEST_P(EffectRecipe, LastsItsLengthAndEndsAtItsScale) {
    const RecipeCase& c = GetParam();
    zanthorel::My_ScreenSize = {1536, 960};
    ze::Sprite* node = stage_->addChild(ze::Sprite::create("help_button.png"));
    // No recipe in the table ends at 0.5, so one that left the scale alone would fail.
    node->setScale(0.5f);
    c.recipe(node, c.a, c.b);
    // The length is tested from both sides: a recipe of 0.7 s must still run at 0.67 s and be over
    // at 0.73 s.
    stepFor(c.length - 0.03);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    stepFor(0.06);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    EXPECT_FLOAT_EQ(node->getScaleX(), c.endScale.x);
    EXPECT_FLOAT_EQ(node->getScaleY(), c.endScale.y);
    EXPECT_EQ(node->getPosition(), ze::Vec2(0, 0)); // the jumps land where they started
}

// The circle recipes end at M on both axes, which keeps a round picture round, while {1, 1} marks
// recipes that end at plain scale whatever the screen. No name function is given, so cases are
// numbered by position and a row put in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, EffectRecipe,
    ::testing::Values(
        RecipeCase{"BouncingJelly", Effects::BouncingJelly, 0.1f, 0.2f, 0.7, {X, Y}},
        RecipeCase{"BouncingJelly_Square", Effects::BouncingJelly_Square, 0.1f, 0.2f, 0.5, {X, Y}},
        RecipeCase{"BouncingJelly_Circle", Effects::BouncingJelly_Circle, 0.2f, 0, 0.6, {M, M}},
        RecipeCase{"SmartJelly", Effects::SmartJelly, 0.2f, 0.1f, 0.3, {X, Y}},
        RecipeCase{"SmartJelly_Square", Effects::SmartJelly_Square, 0.2f, 0.1f, 0.3, {X, Y}},
        RecipeCase{"SmartJelly_Circle", Effects::SmartJelly_Circle, 0.2f, 0.1f, 0.3, {M, M}},
        RecipeCase{"SimpleJelly", Effects::SimpleJelly, 0.1f, 0.1f, 0.5, {1, 1}},
        RecipeCase{"ShakingJelly", Effects::ShakingJelly, 0.1f, 0.1f, 0.5, {M, M}},
        RecipeCase{"ShakingJelly_Square", Effects::ShakingJelly_Square, 0.2f, 0.1f, 1.0, {X, Y}},
        RecipeCase{"ShakingJelly_Circle", Effects::ShakingJelly_Circle, 0.1f, 0.1f, 0.5, {M, M}},
        RecipeCase{"ShakingJelly_Circle_Inner", Effects::ShakingJelly_Circle_Inner, 0.1f, 0.1f, 0.5, {M, M}},
        RecipeCase{"ShakingJelly_Square_inner", Effects::ShakingJelly_Square_inner, 0.1f, 0.1f, 0.2, {1, 1}},
        RecipeCase{"ShakingJelly_Square_menu", Effects::ShakingJelly_Square_menu, 0.1f, 0.1f, 0.2, {X, Y}}));

// A step length of 0 must finish within one frame instead of hanging or dividing badly. The shake
// takes 0.5 s for steps of 0.1 s in the table above, so steps of 0.5 s need 2.5 s.
TEST_F(StageTest, SimpleJellyWithoutStepLengthSettlesAtOnceAndAShakeRunsBesideIt) {
    ze::Sprite* node = stage_->addChild(ze::Sprite::create("help_button.png"));
    node->setScale(2);
    Effects::SimpleJelly(node, 0, 0.1f);
    Effects::ShakingJelly(node, 0.5f, 0.1f);
    ze::stepFrames(1);
    EXPECT_EQ(node->numberOfRunningActions(), 1u); // the jelly is over, the shake goes on
    stepFor(2.5);
    EXPECT_FLOAT_EQ(node->getScale(), 1);
}

// Both recipes are read at known points of their cycles, then left running. At 0.8 s the rocking
// node is 0.1 s into its second cycle.
TEST_F(StageTest, TheEndlessRecipesRockAndPulseUntilStopped) {
    ze::Sprite* rocking = stage_->addChild(ze::Sprite::create("help_button.png"));
    ze::Sprite* pulsing = stage_->addChild(ze::Sprite::create("help_button.png"));
    Effects::Jumping_Circle(rocking, 0.2f, 0.3f);
    Effects::Indication_Square1(pulsing, 0.25f, 0.5f);
    stepFor(0.75); // pause 0.5 s, grown after 0.25 s more
    EXPECT_FLOAT_EQ(pulsing->getScale(), 1.15f);
    stepFor(0.05); // a rocking cycle lasts 0.7 s and rests at +5 degrees, wide
    EXPECT_FLOAT_EQ(rocking->getRotation(), 5);
    EXPECT_FLOAT_EQ(rocking->getScaleX(), 1.1f);
    EXPECT_FLOAT_EQ(rocking->getScaleY(), 1);
    // Ten more seconds take the rocking through over a dozen further cycles; still one action per
    // node shows that repeats neither end nor pile up.
    stepFor(10);
    EXPECT_EQ(rocking->numberOfRunningActions(), 1u);
    EXPECT_EQ(pulsing->numberOfRunningActions(), 1u);
}

TEST_F(StageTest, VisibleEffectShowsTheNodeAfterItsDelay) {
    ze::Sprite* node = stage_->addChild(ze::Sprite::create("help_button.png"));
    // The node is hidden first, so that only the effect can show it. The delay is the last
    // argument, 0.5 s, checked at 0.45 s and 0.55 s.
    node->setVisible(false);
    Effects::Visible_Effect(node, 0, 0.5f);
    stepFor(0.45);
    EXPECT_FALSE(node->isVisible());
    stepFor(0.1);
    EXPECT_TRUE(node->isVisible());
}

} // namespace
} // namespace game_test
