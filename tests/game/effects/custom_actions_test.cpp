// SoundAction and ZorderChange inside action sequences.
#include "game_fixture.h"

#include "engine/actions/actions.h"
#include "game/effects/sound_action.h"
#include "game/effects/zorder_change.h"

namespace game_test {
namespace {

using zanthorel::SoundAction;
using zanthorel::ZorderChange;

TEST_F(StageTest, ASoundActionPlaysAtItsStartAndIsCutAtItsEnd) {
    ze::Node* node = stage_->addChild(ze::Node::create());
    bool after = false;
    const double start = now();
    node->runAction(ze::sequence(ze::delay(0.5f), SoundAction::create("line.mp3", 2.6f),
                                 ze::callFunc([&] { after = true; })));
    stepFor(0.52);
    ASSERT_EQ(soundsSince(start), std::vector<std::string>{"line.mp3"});
    const std::string id = soundId("line.mp3");
    stepFor(2.55);
    EXPECT_FALSE(after);
    EXPECT_TRUE(tracedSince("stop", start).empty());
    stepFor(0.05);
    EXPECT_TRUE(after);
    // The one stop must carry the id under which the line was played.
    EXPECT_EQ(tracedSince("stop", start), std::vector<std::string>{id});
}

// Only the stopping of the actions can end the sound here, since its 3.5 s have barely begun.
TEST_F(StageTest, StoppingTheNodesActionsSilencesTheSoundAtOnce) {
    ze::Node* node = stage_->addChild(ze::Node::create());
    node->runAction(SoundAction::create("line.mp3", 3.5f));
    stepFor(0.5);
    node->stopAllActions();
    EXPECT_EQ(tracedSince("stop", 0), std::vector<std::string>{soundId("line.mp3")});
}

TEST_F(StageTest, ASoundActionReversesAndClonesToTheSameLine) {
    auto action = SoundAction::create("join.mp3", 2.6f);
    EXPECT_EQ(action->getID(), 0u);
    const ze::IntervalActionPtr copies[] = {action->reverse(), action->clone()};
    for (const ze::IntervalActionPtr& copy : copies) {
        // reverse() and clone() return the base action type, so the cast proves that the copy is
        // still a sound. The pointer is borrowed from `copies`.
        auto* sound = dynamic_cast<SoundAction*>(copy.get());
        ASSERT_NE(sound, nullptr);
        EXPECT_EQ(sound->getFileName(), "join.mp3");
        EXPECT_FLOAT_EQ(sound->getDuration(), 2.6f);
    }
}

// The change is due at 1.4 s, so the order is read at 1.35 s and 1.45 s.
TEST_F(StageTest, AZorderChangeLiftsItsTargetWhenItsStepIsReached) {
    ze::Node* lifted = stage_->addChild(ze::Node::create(), -2);
    ze::Node* other = stage_->addChild(ze::Node::create(), 1);
    lifted->runAction(ze::sequence(ze::delay(1.4f), ZorderChange::create(2)));
    stepFor(1.35);
    EXPECT_EQ(lifted->getZOrder(), -2);
    stepFor(0.1);
    EXPECT_EQ(lifted->getZOrder(), 2);
    // Children are kept from lowest to highest order, so the lifted node has moved from before its
    // sibling to behind it.
    EXPECT_EQ(stage_->getChildren().back().get(), lifted);
    EXPECT_EQ(stage_->getChildren().front().get(), other);
    // For this action getFileName returns the order given to create.
    EXPECT_EQ(ZorderChange::create(7)->getFileName(), 7u);
}

} // namespace
} // namespace game_test
