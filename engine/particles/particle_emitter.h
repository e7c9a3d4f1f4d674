#pragma once
// The particle simulation: emission, lifetime and motion, without any drawing.
//
// Positions are offsets from the particle's birth point (`origin`, whatever space the owner
// chooses); the owner maps them to drawing positions per position type.

#include "engine/particles/particle_config.h"
#include "engine/particles/particle_random.h"

#include <vector>

namespace ze {

struct Particle {
    Vec2 pos;    // offset from origin
    Vec2 origin; // emitter position when the particle was born
    ParticleColor color, colorPerSecond;
    float size = 0, sizePerSecond = 0;
    float rotation = 0, rotationPerSecond = 0; // degrees, clockwise
    float timeToLive = 0;

    // Gravity emitters.
    Vec2 velocity;
    float radialAcceleration = 0, tangentialAcceleration = 0;

    // Radius emitters.
    float angle = 0, anglePerSecond = 0; // radians
    float radius = 0, radiusPerSecond = 0;
};

class ParticleEmitter {
public:
    ParticleEmitter(ParticleConfig config, std::uint32_t seed);

    // Emits what the rate allows (new particles start at `origin`), then moves and ages every
    // particle. After the duration it stops emitting; living particles play out.
    void update(float dt, Vec2 origin);
    // Emits from the beginning again: the clock and the particles are cleared.
    void restart();

    bool isActive() const { return active_; }
    float elapsed() const { return elapsed_; }
    const std::vector<Particle>& particles() const { return particles_; }

    ParticleConfig& config() { return config_; }
    const ParticleConfig& config() const { return config_; }

private:
    void emit(Vec2 origin);
    void advance(Particle& p, float dt) const;
    bool followsDirection() const; // rotationIsDir: a gravity particle points where it flies

    ParticleConfig config_;
    ParticleRandom random_;
    std::vector<Particle> particles_;
    float emitClock_ = 0; // seconds of emission not yet turned into particles
    float elapsed_ = 0;
    bool active_ = true;
};

} // namespace ze
