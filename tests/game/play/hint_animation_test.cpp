// The hint layer: the blinking hand the play screen shows, and hiding it.
#include "game_fixture.h"

#include "engine/core/sprite.h"
#include "game/play/hint_animation.h"

namespace game_test {
namespace {

using zanthorel::HintAnimation;

class HintTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        // The stage owns the layer; `hint_` only borrows it and is valid as long as the stage
        // keeps that child.
        hint_ = stage_->addChild(std::make_unique<HintAnimation>(), 40);
    }
    HintAnimation* hint_ = nullptr;
};

TEST_F(HintTest, HidingBeforeAnyHintLeavesBothSpritesInvisible) {
    hint_->HideHint();
    for (ze::Sprite* sprite : {hint_->Hint_Hand, hint_->Hint_Mark}) {
        EXPECT_EQ(sprite->getOpacity(), 0);
        EXPECT_EQ(sprite->numberOfRunningActions(), 0u);
        // Besides being transparent, both sprites must be parked far outside the design area.
        EXPECT_EQ(sprite->getPosition(), ze::Vec2(10000, 100000));
    }
}

TEST_F(HintTest, TheHandBlinksTwiceAndRestsMirrored) {
    hint_->BlinkHint(ze::Vec2(321, 250));
    EXPECT_EQ(hint_->Hint_Hand->getPosition(), ze::Vec2(321, 250));
    EXPECT_TRUE(hint_->Hint_Hand->isFlippedX());
    stepFor(0.3);
    EXPECT_EQ(hint_->Hint_Hand->getOpacity(), 255);
    stepFor(0.3);
    EXPECT_EQ(hint_->Hint_Hand->getOpacity(), 0);
    // 0.3 + 0.3 + 1.7 completes the first 2.3 s cycle, so the next 0.3 s reaches the same point of
    // the second one, where the hand is opaque again.
    stepFor(1.7); // one cycle lasts 2.3 s
    stepFor(0.3);
    EXPECT_EQ(hint_->Hint_Hand->getOpacity(), 255);
}

TEST_F(HintTest, ASecondBlinkMovesTheHandAndRestartsItsCycle) {
    hint_->BlinkHint(ze::Vec2(321, 250));
    stepFor(0.3);
    hint_->BlinkHint(ze::Vec2(218, 181));
    // A single action shows that the new blink replaced the running one instead of being stacked
    // on it.
    EXPECT_EQ(hint_->Hint_Hand->numberOfRunningActions(), 1u);
    EXPECT_EQ(hint_->Hint_Hand->getPosition(), ze::Vec2(218, 181));
    stepFor(0.15);
    EXPECT_LT(hint_->Hint_Hand->getOpacity(), 255); // fading in again from the start
}

TEST_F(HintTest, HiddenHandKeepsItsVisibleFlagAndItsMirror) {
    hint_->BlinkHint(ze::Vec2(321, 250));
    stepFor(0.3);
    hint_->HideHint();
    // Hiding works through opacity and stopped actions, so the visible flag cannot tell whether
    // the hand is shown.
    EXPECT_TRUE(hint_->Hint_Hand->isVisible());
    EXPECT_EQ(hint_->Hint_Hand->getOpacity(), 0);
    EXPECT_EQ(hint_->Hint_Hand->numberOfRunningActions(), 0u);
    hint_->TwoWayHintAnimation(0, 100, 100, 300, 100, 1, 1);
    // The mirror set by the earlier blink must survive both hiding and the start of a two-way
    // hint.
    EXPECT_TRUE(hint_->Hint_Hand->isFlippedX());
}

} // namespace
} // namespace game_test
