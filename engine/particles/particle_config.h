#pragma once
// The settings of a particle emitter, as read from a particle description .plist.

#include "engine/core/geometry.h"
#include "engine/formats/particle_blend.h"

#include <string>

namespace ze {

class PlistDict;

enum class EmitterType {
    Gravity = 0, // particles fly off with a speed and feel gravity, radial and tangential pulls
    Radius = 1,  // particles circle the emitter while their radius shrinks or grows
};

// A colour with float channels 0..1, so that per-second changes stay exact.
struct ParticleColor {
    float r = 0, g = 0, b = 0, a = 0;
};

struct ParticleConfig {
    EmitterType emitterType = EmitterType::Gravity;
    int maxParticles = 0;
    float duration = -1;                // seconds of emission; negative emits for ever
    float angle = 0, angleVariance = 0; // degrees, counter-clockwise from +x
    float lifespan = 0, lifespanVariance = 0;
    // sourcePositionx/y are not read: the node's position places the emitter.
    Vec2 sourcePositionVariance;
    float startSize = 0, startSizeVariance = 0;
    float endSize = -1, endSizeVariance = 0; // endSize -1: keep the start size
    float rotationStart = 0, rotationStartVariance = 0;
    float rotationEnd = 0, rotationEndVariance = 0;
    ParticleColor startColor, startColorVariance, endColor, endColorVariance;
    int blendSource = kBlendSourceAlpha, blendDestination = kBlendOneMinusSourceAlpha;

    // Gravity emitters.
    Vec2 gravity;
    float speed = 0, speedVariance = 0;
    float radialAcceleration = 0, radialAccelVariance = 0;
    float tangentialAcceleration = 0, tangentialAccelVariance = 0;
    bool rotationIsDir = false;

    // Radius emitters.
    float maxRadius = 0, maxRadiusVariance = 0;
    float minRadius = 0, minRadiusVariance = 0;
    float rotatePerSecond = 0, rotatePerSecondVariance = 0; // degrees

    std::string textureFileName;
    std::string textureImageData; // base64 of a gzip or zlib compressed image

    // Particles born per second: enough to keep maxParticles alive.
    float emissionRate() const;
    // Destination ONE means the particles add up light.
    bool isAdditive() const { return blendDestination == kBlendOne; }

    // Missing keys keep the defaults above. maxParticles is capped at kMaxParticles.
    static ParticleConfig fromPlist(const PlistDict& dict);
};

// More than any effect needs; a bigger count in a file would only exhaust memory.
inline constexpr int kMaxParticles = 10000;

} // namespace ze
