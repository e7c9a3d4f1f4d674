/*
 * Runs the twirl and shake actions on a sprite in a live scene and compares whole rendered frames
 * before, during and after. A grid action attaches a NodeEffect to its node while it runs and has
 * to detach it at the end or when stopped, so the tests pair a null getEffect with a frame equal
 * to the first. The frames can be compared exactly because the fixture renders in software.
 */
#include "engine/grid/shaky3d.h"
#include "engine/grid/twirl.h"

#include "engine/actions/actions.h"
#include "engine/core/director.h"
#include "engine/core/node_effect.h"
#include "engine/core/scene.h"
#include "engine/core/sprite.h"
#include "media_fixture.h"

namespace {

using media_test::MediaTest;

constexpr ze::Vec2 kTitleAt{512, 550}; // the title and the twirl's centre

class GridActionTest : public MediaTest {
protected:
    void SetUp() override {
        // Has to be set before the base SetUp, which copies frameSize_ into the engine's
        // configuration.
        frameSize_ = {test_support::kFixtureWidth / 2,
                      test_support::kFixtureHeight /
                          2}; // the design area at half size: fewer pixels to compare
        MediaTest::SetUp();
        // Left half red, right half blue: any deformation moves colours across pixels.
        test_support::writePng(path("title.png"), 300, 120, {255, 0, 0, 255},
                               {{{150, 0, 150, 120}, {0, 0, 255, 255}}});

        auto scene = ze::Scene::create();
        title_ = scene->addChild(ze::Sprite::create("title.png"));
        title_->setPosition(kTitleAt);
        ze::director().setDesignResolutionSize(test_support::kFixtureSize);
        ze::director().runWithScene(std::move(scene));
        ze::stepFrames(1);
    }

    // Not owned here: the sprite belongs to the scene that was moved into the director.
    ze::Sprite* title_ = nullptr;
};

TEST_F(GridActionTest, TwirlDeformsTheNodeAndLeavesItAsItWas) {
    const std::vector<SDL_Color> normal = frame();
    title_->runAction(ze::twirl(2.5f, {20, 10}, kTitleAt, 1, 0.5f));
    ze::stepSeconds(0.6);
    EXPECT_NE(title_->getEffect(), nullptr);
    EXPECT_TRUE(frame() != normal);

    // 0.6 + 2.0 = 2.6 seconds in total, just past the twirl's 2.5.
    ze::stepSeconds(2.0);
    EXPECT_EQ(title_->numberOfRunningActions(), 0u);
    EXPECT_EQ(title_->getEffect(), nullptr);
    EXPECT_TRUE(frame() == normal);
}

TEST_F(GridActionTest, ShakyRunsBesideOtherActionsAndEndsFlat) {
    const std::vector<SDL_Color> normal = frame();
    // The jump has no displacement and lands where it began, so the final frame can be compared
    // with the first.
    title_->runAction(ze::spawn(ze::shaky3D(0.5f, {10, 10}, 2, false), ze::jumpBy(0.5f, {0, 0}, 50, 1)));
    ze::stepSeconds(0.2);
    EXPECT_NE(title_->getEffect(), nullptr);
    EXPECT_TRUE(frame() != normal);
    ze::stepSeconds(0.4);
    EXPECT_EQ(title_->getEffect(), nullptr);
    EXPECT_TRUE(frame() == normal);
}

TEST_F(GridActionTest, StoppingMidwayRestoresTheNode) {
    const std::vector<SDL_Color> normal = frame();
    title_->runAction(ze::twirl(2.5f, {20, 10}, kTitleAt, 1, 0.5f));
    ze::stepSeconds(1.0);
    title_->stopAllActions();
    EXPECT_EQ(title_->getEffect(), nullptr);
    ze::stepFrames(1);
    EXPECT_TRUE(frame() == normal);
}

TEST_F(GridActionTest, ALaterEffectSurvivesTheEndOfAnEarlierOne) {
    title_->runAction(ze::shaky3D(0.2f, {10, 10}, 2, true));
    ze::stepFrames(2);
    title_->runAction(ze::twirl(1.0f, {20, 10}, kTitleAt, 1, 0.5f));
    ze::NodeEffect* twirl = title_->getEffect();
    ze::stepSeconds(0.3); // the shake has ended
    // The 0.2 second shake ends while the twirl holds the node's effect slot, and its clean-up
    // must not clear an effect that is no longer its own. The pointer serves only to compare
    // identity.
    EXPECT_EQ(title_->getEffect(), twirl);
    ze::stepSeconds(1.0);
    EXPECT_EQ(title_->getEffect(), nullptr);
}

} // namespace
