// The celebration layer: one pending burst, its kind and point, its sizes.
#include "game_fixture.h"

#include "engine/core/engine.h"

#include "engine/particles/particle_system.h"
#include "game/widgets/particle_setup.h"

namespace game_test {
namespace {

using zanthorel::ParticleSetup;

// A child that is not a particle system comes back as a null entry and is not skipped, so the size
// of the result is also the number of children. The layer keeps ownership; the pointers hold only
// as long as the children do.
std::vector<ze::ParticleSystem*> bursts(const ParticleSetup& layer) {
    std::vector<ze::ParticleSystem*> found;
    for (const auto& child : layer.getChildren())
        found.push_back(dynamic_cast<ze::ParticleSystem*>(child.get()));
    return found;
}

class ParticleSetupTest : public StageTest {
protected:
    void SetUp() override {
        // The base set-up runs first because the next line already needs its stage_.
        StageTest::SetUp();
        particles_ = stage_->addChild(std::make_unique<ParticleSetup>(), 50);
    }
    ParticleSetup* particles_ = nullptr;
};

// Even a delay of 0 creates nothing inside the call: children and sounds are still empty right
// after it, and the burst and its sound both appear in the following frame.
TEST_F(ParticleSetupTest, WithoutDelayTheBurstComesOnTheNextTick) {
    particles_->ResetParticle(false, {266, 396}, 0);
    EXPECT_TRUE(particles_->getChildren().empty());
    EXPECT_TRUE(soundsSince(0).empty());
    ze::stepFrames(1);
    ASSERT_EQ(bursts(*particles_).size(), 1u);
    ze::ParticleSystem* burst = bursts(*particles_)[0];
    EXPECT_EQ(burst->getPosition(), ze::Vec2(266, 396));
    EXPECT_EQ(burst->getZOrder(), 10000);
    EXPECT_FLOAT_EQ(burst->getStartSize(), 4);
    EXPECT_EQ(soundsSince(0), std::vector<std::string>{"particle.mp3"});
}

// The first request is due at 0.3 s. The second comes at 0.2 s and would be due at 0.5 s if it
// restarted the wait. Nothing exists at 0.28 s, but at 0.32 s the burst stands at the second
// point, so the first time was kept. The further second runs past 0.5 s to show that no second
// burst follows.
TEST_F(ParticleSetupTest, ASecondRequestWhilePendingMovesTheBurstButKeepsItsTime) {
    particles_->ResetParticle(false, {100, 100}, 0.3f);
    stepFor(0.2);
    particles_->ResetParticle(false, {200, 200}, 0.3f);
    stepFor(0.08);
    EXPECT_TRUE(particles_->getChildren().empty());
    stepFor(0.04);
    ASSERT_EQ(bursts(*particles_).size(), 1u);
    EXPECT_EQ(bursts(*particles_)[0]->getPosition(), ze::Vec2(200, 200));
    stepFor(1);
    EXPECT_EQ(bursts(*particles_).size(), 1u);
}

TEST_F(ParticleSetupTest, APhaseRequestTakesOverAPendingToolBurst) {
    particles_->ResetParticle(false, {486, 332}, 0.3f);
    particles_->ResetParticle(true, kDesignTopCentre, 0.1f);
    stepFor(0.25);
    EXPECT_TRUE(particles_->getChildren().empty());
    stepFor(0.1);
    ASSERT_EQ(bursts(*particles_).size(), 1u);
    EXPECT_EQ(bursts(*particles_)[0]->getPosition(), kDesignTopCentre);
    EXPECT_EQ(bursts(*particles_)[0]->getPositionType(), ze::ParticleSystem::PositionType::Grouped);
}

TEST_F(ParticleSetupTest, ToolBurstsEndBetweenTenAndFifteen) {
    for (int i = 0; i < 40; ++i) {
        particles_->ResetParticle(false, {300, 300}, 0);
        // One frame per request lets each burst come out; a request made while another is pending
        // would only move that one, and the count would stay below 40.
        ze::stepFrames(1);
    }
    ASSERT_EQ(bursts(*particles_).size(), 40u);
    for (ze::ParticleSystem* burst : bursts(*particles_)) {
        EXPECT_GE(burst->getEndSize(), 10);
        EXPECT_LE(burst->getEndSize(), 15);
        // The cast to int drops any fraction, so this holds only for whole sizes.
        EXPECT_EQ(burst->getEndSize(), static_cast<float>(static_cast<int>(burst->getEndSize())));
    }
}

} // namespace
} // namespace game_test
