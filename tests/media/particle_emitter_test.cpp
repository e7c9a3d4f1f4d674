/*
 * Tests particle settings read from a plist and the emitter that runs on them. Most emitter tests
 * start from burst(), change the few fields they care about and advance time in frames of 1/60 s
 * with run(). They then compare the particles with values worked out by hand, allowing some slack
 * for the stepping. The emission rate is maxParticles divided by lifespan, and many of the
 * expected counts follow from it.
 */
#include "engine/particles/particle_emitter.h"

#include "engine/particles/plist_dict.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr float kFrame = 1.0f / 60;

ze::ParticleConfig burst() {
    ze::ParticleConfig c;
    c.maxParticles = 30;
    c.lifespan = 1.0f; // 30 particles per second
    c.duration = -1;
    c.startSize = 8;
    c.startColor = {1, 1, 1, 1};
    c.endColor = {1, 0, 0, 0};
    return c;
}

void run(ze::ParticleEmitter& e, float seconds, ze::Vec2 origin = {}) {
    // Rounds to whole frames, so 0.45 s is 27 updates; plain truncation could lose one to float
    // error.
    const int frames = static_cast<int>(std::lround(seconds / kFrame));
    for (int i = 0; i < frames; ++i)
        e.update(kFrame, origin);
}

TEST(ParticleConfig, ReadsIntegerOrRealForAnyNumber) {
    std::string error;
    const auto dict = ze::PlistDict::parse("<plist><dict>"
                                           "<key>emitterType</key><real>1</real>"
                                           "<key>maxParticles</key><real>200</real>"
                                           "<key>particleLifespan</key><integer>2</integer>"
                                           "<key>finishParticleSize</key><integer>-1</integer>"
                                           "<key>gravityx</key><integer>3</integer>"
                                           "<key>startColorAlpha</key><real>0.5</real>"
                                           "<key>blendFuncDestination</key><integer>1</integer>"
                                           "<key>rotationIsDir</key><integer>1</integer>"
                                           "</dict></plist>",
                                           error);
    ASSERT_TRUE(dict) << error;
    const ze::ParticleConfig c = ze::ParticleConfig::fromPlist(*dict);
    EXPECT_EQ(c.emitterType, ze::EmitterType::Radius);
    EXPECT_EQ(c.maxParticles, 200);
    // 200 particles over a life of 2 s.
    EXPECT_EQ(c.emissionRate(), 100.0f);
    EXPECT_EQ(c.endSize, -1.0f);
    EXPECT_EQ(c.gravity.x, 3.0f);
    EXPECT_EQ(c.startColor.a, 0.5f);
    EXPECT_TRUE(c.isAdditive());
    EXPECT_TRUE(c.rotationIsDir);
    EXPECT_EQ(c.duration, -1.0f); // absent: for ever
}

TEST(ParticleConfig, CapsTheParticleCount) {
    std::string error;
    const auto dict =
        ze::PlistDict::parse("<plist><dict><key>maxParticles</key><real>1e12</real></dict></plist>", error);
    ASSERT_TRUE(dict);
    // 1e12 does not fit in an int, so the number has to be capped and not just converted.
    EXPECT_EQ(ze::ParticleConfig::fromPlist(*dict).maxParticles, ze::kMaxParticles);
}

TEST(ParticleEmitter, EmitsAtMaxParticlesPerLifespan) {
    ze::ParticleEmitter e(burst(), 1);
    run(e, 0.5f);
    // 0.5 s at 30 per second; the tolerance covers a birth that falls on a frame edge.
    EXPECT_NEAR(static_cast<float>(e.particles().size()), 15.0f, 1.0f);
    // Deaths and births balance once the first particles die: the count stays at the maximum.
    run(e, 2.0f);
    EXPECT_GE(e.particles().size(), 29u);
    EXPECT_LE(e.particles().size(), 30u);
}

TEST(ParticleEmitter, StopsAfterItsDurationAndRestartsFromTheBeginning) {
    ze::ParticleConfig c = burst();
    c.duration = 0.5f;
    ze::ParticleEmitter e(c, 1);
    run(e, 0.45f);
    EXPECT_TRUE(e.isActive());
    // 33 frames make 0.55 s, past the 0.5 s duration.
    run(e, 0.1f);
    EXPECT_FALSE(e.isActive());
    const std::size_t born = e.particles().size();
    EXPECT_GT(born, 0u);
    run(e, 0.6f);                          // the first ones reach their 1 s life
    EXPECT_LT(e.particles().size(), born); // no new births while the old ones die
    // About 2.15 s have now passed, while the last particles, born near 0.5 s, die near 1.5 s.
    run(e, 1.0f);
    EXPECT_TRUE(e.particles().empty());

    // Restart works on an emitter that has run dry and sets its clock back to zero.
    e.restart();
    EXPECT_TRUE(e.isActive());
    EXPECT_EQ(e.elapsed(), 0.0f);
    run(e, 0.2f);
    EXPECT_FALSE(e.particles().empty());
}

TEST(ParticleEmitter, SameSeedSameParticles) {
    ze::ParticleConfig c = burst();
    // The variances give the random numbers something to act on, so seed 8 can differ from seed 7.
    c.angleVariance = 180;
    c.speed = 50;
    c.speedVariance = 20;
    ze::ParticleEmitter a(c, 7), b(c, 7), other(c, 8);
    run(a, 0.5f);
    run(b, 0.5f);
    run(other, 0.5f);
    ASSERT_EQ(a.particles().size(), b.particles().size());
    for (std::size_t i = 0; i < a.particles().size(); ++i)
        EXPECT_EQ(a.particles()[i].pos, b.particles()[i].pos);
    EXPECT_NE(a.particles()[0].pos, other.particles()[0].pos);
}

TEST(ParticleEmitter, GravityParticlesFlyAlongTheirAngleAndFall) {
    ze::ParticleConfig c = burst();
    // 600 / 10 s is 60 births per second.
    c.maxParticles = 600; // one birth per frame; the first born is particles()[0]
    c.lifespan = 10;
    c.angle = 0;
    c.speed = 60;
    c.gravity = {0, -120};
    ze::ParticleEmitter e(c, 1);
    run(e, 1.0f, {100, 200});
    ASSERT_EQ(e.particles().size(), 60u);
    const ze::Particle& p = e.particles()[0];
    // origin keeps where the emitter was at birth, and pos is relative to it: x is near 60, not
    // 160.
    EXPECT_EQ(p.origin, ze::Vec2(100, 200));
    EXPECT_NEAR(p.pos.x, 60.0f, 2.0f);
    // Half of 120 times one second squared is 60 downwards, while the velocity reaches the full
    // 120.
    EXPECT_NEAR(p.pos.y, -60.0f, 3.0f); // half of g t^2
    EXPECT_NEAR(p.velocity.y, -120.0f, 3.0f);
}

TEST(ParticleEmitter, RotationIsDirPointsAlongTheFlight) {
    ze::ParticleConfig c = burst();
    c.maxParticles = 600;
    c.lifespan = 10;
    c.angle = 90;
    c.speed = 10;
    c.rotationIsDir = true;
    ze::ParticleEmitter e(c, 1);
    run(e, 0.1f);
    ASSERT_FALSE(e.particles().empty());
    // Angles count anticlockwise and rotation clockwise, hence the change of sign.
    EXPECT_NEAR(e.particles()[0].rotation, -90.0f, 1e-3f); // up is a quarter turn anticlockwise
}

TEST(ParticleEmitter, RadiusParticlesCircleInwards) {
    ze::ParticleConfig c = burst();
    c.emitterType = ze::EmitterType::Radius;
    c.maxParticles = 120;
    c.lifespan = 2;
    c.maxRadius = 100;
    c.minRadius = 0;
    c.rotatePerSecond = 90;
    ze::ParticleEmitter e(c, 1);
    run(e, 1.0f);
    ASSERT_EQ(e.particles().size(), 60u);
    const ze::Particle& p = e.particles()[0];
    // The radius shrinks from 100 to 0 in 2 s, so it is 50 after 1 s.
    EXPECT_NEAR(std::hypot(p.pos.x, p.pos.y), 50.0f, 1.5f); // half way to the centre
    // The setting is in degrees per second but the particle's angle is in radians: 90 degrees is
    // pi / 2.
    EXPECT_NEAR(p.angle, std::numbers::pi_v<float> / 2, 0.03f);
}

TEST(ParticleEmitter, SizeAndColourChangeOverTheLife) {
    ze::ParticleConfig c = burst();
    c.maxParticles = 2; // one birth every 0.5 s
    c.lifespan = 1;
    c.endSize = 20;
    ze::ParticleEmitter e(c, 1);
    // Two births per second make one in this step, and it is also aged by the full 0.5 s, half its
    // life. Size is 8 + (20 - 8) * 0.5 = 14, and green falls from 1 to 0.5.
    e.update(0.5f, {}); // born and aged in one step
    ASSERT_EQ(e.particles().size(), 1u);
    EXPECT_NEAR(e.particles()[0].size, 14.0f, 1e-3f);
    EXPECT_NEAR(e.particles()[0].color.g, 0.5f, 1e-3f);

    // A negative end size means no change, not shrinking below zero.
    c.endSize = -1; // keeps its start size
    ze::ParticleEmitter same(c, 1);
    same.update(0.5f, {});
    EXPECT_EQ(same.particles()[0].size, 8.0f);
}

TEST(ParticleEmitter, LifelessOrEmptyConfigsEmitNothing) {
    ze::ParticleConfig c = burst();
    // The rate divides by the lifespan, so zero needs its own answer: no births.
    c.lifespan = 0;
    ze::ParticleEmitter lifeless(c, 1);
    run(lifeless, 0.5f);
    EXPECT_TRUE(lifeless.particles().empty());

    // A default configuration is accepted too and stays empty.
    ze::ParticleEmitter empty(ze::ParticleConfig{}, 1);
    run(empty, 0.5f);
    EXPECT_TRUE(empty.particles().empty());
}

} // namespace
