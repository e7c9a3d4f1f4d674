/*
 * Simulates particles from birth to removal. update first turns elapsed time into births through
 * emit, then ages every particle, moves the living ones with advance and drops the dead. emit
 * makes the random choices once and stores them as start values and per-second rates, so advance
 * needs neither randomness nor a particle's end values. Draws come from random_ in a fixed order;
 * adding or reordering them changes what a given seed produces.
 */
#include "engine/particles/particle_emitter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ze {
namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180.0f;

// Clockwise rotation that turns +x into the direction of `v`.
float headingDegrees(Vec2 v) {
    // Example: v = (0, 1), straight up, has an atan2 of 90 degrees and gives -90, a
    // counter-clockwise quarter turn.
    return -std::atan2(v.y, v.x) / kRadiansPerDegree;
}

float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

ParticleColor varyColor(ParticleRandom& random, const ParticleColor& value, const ParticleColor& variance) {
    return {clamp01(random.vary(value.r, variance.r)), clamp01(random.vary(value.g, variance.g)),
            clamp01(random.vary(value.b, variance.b)), clamp01(random.vary(value.a, variance.a))};
}

// life has to be above 0, which emit checks first. Alpha going from 1 to 0 in 2 seconds gives
// -0.5.
ParticleColor perSecond(const ParticleColor& from, const ParticleColor& to, float life) {
    return {(to.r - from.r) / life, (to.g - from.g) / life, (to.b - from.b) / life, (to.a - from.a) / life};
}

} // namespace

ParticleEmitter::ParticleEmitter(ParticleConfig config, std::uint32_t seed)
    : config_(std::move(config)), random_(seed) {
    particles_.reserve(static_cast<std::size_t>(config_.maxParticles));
}

// random_ is not reseeded, so a second run continues the random sequence instead of repeating the
// first.
void ParticleEmitter::restart() {
    particles_.clear();
    emitClock_ = 0;
    elapsed_ = 0;
    active_ = true;
}

void ParticleEmitter::update(float dt, Vec2 origin) {
    if (active_) {
        // Example: 100 particles with a lifespan of 2 make the interval 0.02. A dt of 0.05 then
        // gives two births and leaves 0.01 on the clock.
        const float interval = 1.0f / config_.emissionRate();
        // A full system banks no emission time, so freed slots refill at the normal rate. The
        // free slots also bound the loop when the interval is 0 or a birth fails.
        int freeSlots = config_.maxParticles - static_cast<int>(particles_.size());
        if (freeSlots > 0) emitClock_ += dt;
        for (; freeSlots > 0 && emitClock_ >= interval; --freeSlots) {
            emit(origin);
            emitClock_ -= interval;
        }
        elapsed_ += dt;
        // Tested after the births, so a duration of 0 still emits during the first update.
        if (config_.duration >= 0 && elapsed_ > config_.duration) active_ = false;
    }

    // Newborns are aged in the same update, so one whose life is no longer than dt is gone before
    // it can be drawn.
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.timeToLive -= dt;
        if (p.timeToLive > 0) {
            advance(p, dt);
            ++i;
        } else {
            // Order does not matter for drawing sparkles, so removal is a swap with the last.
            p = particles_.back();
            // i stays put, because the particle moved into this slot has not been aged yet.
            particles_.pop_back();
        }
    }
}

void ParticleEmitter::emit(Vec2 origin) {
    ParticleRandom& r = random_;
    const ParticleConfig& c = config_;
    // A particle without life would only divide by zero below.
    const float life = r.vary(c.lifespan, c.lifespanVariance);
    // Written as a negation so that NaN is rejected too.
    if (!(life > 0)) return;

    Particle p;
    p.timeToLive = life;
    p.origin = origin;
    p.pos = Vec2{r.vary(0, c.sourcePositionVariance.x), r.vary(0, c.sourcePositionVariance.y)};

    p.color = varyColor(r, c.startColor, c.startColorVariance);
    p.colorPerSecond = perSecond(p.color, varyColor(r, c.endColor, c.endColorVariance), life);

    p.size = std::max(0.0f, r.vary(c.startSize, c.startSizeVariance));
    // -1 is a marker, not a size: the rate becomes 0 and the particle keeps its own varied start
    // size.
    const float endSize = c.endSize == -1 ? p.size : std::max(0.0f, r.vary(c.endSize, c.endSizeVariance));
    p.sizePerSecond = (endSize - p.size) / life;

    p.rotation = r.vary(c.rotationStart, c.rotationStartVariance);
    p.rotationPerSecond = (r.vary(c.rotationEnd, c.rotationEndVariance) - p.rotation) / life;

    const float angle = r.vary(c.angle, c.angleVariance) * kRadiansPerDegree;
    if (c.emitterType == EmitterType::Gravity) {
        const float speed = r.vary(c.speed, c.speedVariance);
        p.velocity = Vec2{std::cos(angle) * speed, std::sin(angle) * speed};
        p.radialAcceleration = r.vary(c.radialAcceleration, c.radialAccelVariance);
        p.tangentialAcceleration = r.vary(c.tangentialAcceleration, c.tangentialAccelVariance);
    } else {
        p.angle = angle;
        p.anglePerSecond = r.vary(c.rotatePerSecond, c.rotatePerSecondVariance) * kRadiansPerDegree;
        p.radius = r.vary(c.maxRadius, c.maxRadiusVariance);
        p.radiusPerSecond = (r.vary(c.minRadius, c.minRadiusVariance) - p.radius) / life;
        // Replaces the position drawn above. Angle 0 puts the particle at (-radius, 0), left of
        // the origin.
        p.pos = Vec2{-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius};
    }
    // Needs the velocity set above, and overrides the drawn rotation.
    if (followsDirection()) p.rotation = headingDegrees(p.velocity);
    particles_.push_back(p);
}

bool ParticleEmitter::followsDirection() const {
    return config_.emitterType == EmitterType::Gravity && config_.rotationIsDir;
}

void ParticleEmitter::advance(Particle& p, float dt) const {
    if (config_.emitterType == EmitterType::Gravity) {
        // Radial pulls along the line from the birth point, tangential at right angles to it.
        const float distance = std::hypot(p.pos.x, p.pos.y);
        // At the birth point itself there is no outward direction, so only gravity acts and
        // nothing is divided by zero.
        const Vec2 outward = distance > 0 ? Vec2{p.pos.x / distance, p.pos.y / distance} : Vec2{0, 0};
        const Vec2 accel{
            config_.gravity.x + outward.x * p.radialAcceleration - outward.y * p.tangentialAcceleration,
            config_.gravity.y + outward.y * p.radialAcceleration + outward.x * p.tangentialAcceleration};
        p.velocity = Vec2{p.velocity.x + accel.x * dt, p.velocity.y + accel.y * dt};
        p.pos = Vec2{p.pos.x + p.velocity.x * dt, p.pos.y + p.velocity.y * dt};
    } else {
        p.angle += p.anglePerSecond * dt;
        p.radius += p.radiusPerSecond * dt;
        p.pos = Vec2{-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius};
    }
    if (followsDirection()) {
        p.rotation = headingDegrees(p.velocity);
    } else {
        p.rotation += p.rotationPerSecond * dt;
    }
    p.size = std::max(0.0f, p.size + p.sizePerSecond * dt);
    p.color = {clamp01(p.color.r + p.colorPerSecond.r * dt), clamp01(p.color.g + p.colorPerSecond.g * dt),
               clamp01(p.color.b + p.colorPerSecond.b * dt), clamp01(p.color.a + p.colorPerSecond.a * dt)};
}

} // namespace ze
