/*
 * Plays a sound and a particle burst after a requested delay. ResetParticle stores the kind and
 * place of the burst in members, and ResetTimer reads them when the timer fires, so a second
 * request made before then replaces the values of the first.
 */
#include "game/widgets/particle_setup.h"

#include "engine/audio/audio_engine.h"
#include "engine/particles/particle_system.h"
#include "engine/platform/random.h"
#include "game/core/layout.h"

namespace zanthorel {

namespace {
constexpr int kBurstZOrder = 10000;
}

void ParticleSetup::ResetParticle(bool phaseComplete, ze::Vec2 point, float delay) {
    isPhaseComplete = phaseComplete;
    Particle_Position = point;
    scheduleOnce(
        "ResetTimer", [this] { ResetTimer(); }, delay);
}

void ParticleSetup::ResetTimer() {
    ze::audio().playEffect("particle.mp3");
    std::unique_ptr<ze::ParticleSystem> burst;
    if (!isPhaseComplete) {
        burst = ze::ParticleSystem::create("ToolCompleteParticle.plist");
        burst->setPosition(Particle_Position);
        burst->setStartSize(4);
        // The remainder is 0 to 5, so the end size varies from 10 to 15.
        burst->setEndSize(static_cast<float>(10 + ze::arc4random() % 6));
        burst->setScale(POSX(), POSY());
    } else {
        burst = ze::ParticleSystem::create("PhaseCompleteParticle.plist");
        burst->setScale(POSX(), POSY());
        burst->setPosition(Particle_Position);
        burst->setPositionType(ze::ParticleSystem::PositionType::Grouped);
    }
    addChild(std::move(burst), kBurstZOrder)->restart();
}

} // namespace zanthorel
