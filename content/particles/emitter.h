#pragma once
// A particle emitter in the common particle description format: every key the
// engine reads, with neutral defaults, so each effect only states what it changes.

#include "engine/formats/particle_blend.h"

#include <string>

namespace content::particles {

struct Rgba {
    double red = 1.0;
    double green = 1.0;
    double blue = 1.0;
    double alpha = 1.0;
};

struct Emitter {
    std::string file;    // the .plist name the game loads
    std::string texture; // the PNG beside it

    int emitterType = 0; // 0 gravity, 1 radius
    int maxParticles = 50;
    double duration = -1.0; // seconds of emission; -1 for ever
    double particleLifespan = 1.0;
    double particleLifespanVariance = 0.0;
    double angle = 90.0; // degrees counter-clockwise from +x
    double angleVariance = 0.0;
    double sourcePositionVariancex = 0.0;
    double sourcePositionVariancey = 0.0;
    double startParticleSize = 32.0;
    double startParticleSizeVariance = 0.0;
    double finishParticleSize = -1.0; // -1 keeps the start size
    double finishParticleSizeVariance = 0.0;
    double rotationStart = 0.0; // degrees clockwise
    double rotationStartVariance = 0.0;
    double rotationEnd = 0.0;
    double rotationEndVariance = 0.0;
    Rgba startColor{};
    Rgba startColorVariance{0.0, 0.0, 0.0, 0.0};
    Rgba finishColor{1.0, 1.0, 1.0, 0.0};
    Rgba finishColorVariance{0.0, 0.0, 0.0, 0.0};
    int blendFuncSource = ze::kBlendSourceAlpha;
    int blendFuncDestination = ze::kBlendOneMinusSourceAlpha; // ze::kBlendOne adds light

    // Gravity emitters.
    double speed = 100.0;
    double speedVariance = 0.0;
    double gravityx = 0.0;
    double gravityy = 0.0;
    double radialAcceleration = 0.0;
    double radialAccelVariance = 0.0;
    double tangentialAcceleration = 0.0;
    double tangentialAccelVariance = 0.0;
    bool rotationIsDir = false;

    // Radius emitters.
    double maxRadius = 0.0;
    double maxRadiusVariance = 0.0;
    double minRadius = 0.0;
    double minRadiusVariance = 0.0;
    double rotatePerSecond = 0.0;
    double rotatePerSecondVariance = 0.0;
};

} // namespace content::particles
