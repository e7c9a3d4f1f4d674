#include "content/particles/effects.h"

namespace content::particles {

// Births per second are maxParticles / particleLifespan, so a burst of about N
// particles over `duration` needs maxParticles = N * lifespan / duration.
const std::vector<Emitter>& particleEffects() {
    static const std::vector<Emitter> effects{
        // A part snapped or a button chosen: a bright ring of warm twinkles that
        // flies out to about the size of a puzzle part and fades. The game sets
        // the start size (4) and the end size (10 to 15) itself, so the burst
        // reads by its number and spread; alpha blending and the texture's dark
        // rim keep it visible over white, yellow and dark pictures alike.
        {.file = "ToolCompleteParticle.plist",
         .texture = "particle_reward.png",
         .maxParticles = 1000,
         .duration = 0.18,
         .particleLifespan = 0.55,
         .particleLifespanVariance = 0.08,
         .angle = 90,
         .angleVariance = 180,
         .sourcePositionVariancex = 10,
         .sourcePositionVariancey = 10,
         .startParticleSize = 4,
         .finishParticleSize = 14,
         .finishParticleSizeVariance = 2,
         .rotationStartVariance = 180,
         .rotationEnd = 270,
         .rotationEndVariance = 90,
         .startColor = {1.0, 0.88, 0.35, 1.0},
         .startColorVariance = {0.0, 0.12, 0.5, 0.0},
         .finishColor = {1.0, 0.97, 0.7, 0.75}, // still bright at full size, then gone
         .speed = 320,
         .speedVariance = 30,
         .gravityy = -60,
         .radialAcceleration = -480},
        // A puzzle complete: a fan of colourful stars bursting out from below
        // the name at the top centre and sweeping down over the whole screen,
        // spinning like confetti. Every star is born below the band the name
        // label slides along and pulses in, and only moves down and away from
        // it, so the name stays readable while it is spoken.
        {.file = "PhaseCompleteParticle.plist",
         .texture = "particle_star.png",
         .emitterType = 1,
         .maxParticles = 500,
         .duration = 1.6,
         .particleLifespan = 2.6,
         .particleLifespanVariance = 0.4,
         .angle = 90, // radius emitters place a particle at angle a on (-cos a, -sin a): below the top
         .angleVariance = 64, // born below y = 768 - 450 * sin(26 degrees), about 570
         .startParticleSize = 40,
         .startParticleSizeVariance = 15,
         .finishParticleSize = 28,
         .finishParticleSizeVariance = 10,
         .rotationStartVariance = 180,
         .rotationEnd = 360,
         .rotationEndVariance = 360,
         // A variance far beyond the channel's range clamps most channels to 0 or 1:
         // bright, saturated confetti colours instead of muddy mixtures.
         .startColor = {0.75, 0.75, 0.75, 1.0},
         .startColorVariance = {1.1, 1.1, 1.1, 0.0},
         .finishColor = {1.0, 1.0, 1.0, 0.4}, // paling as they fly out
         .maxRadius = 470,                    // where a star is born
         .maxRadiusVariance = 20,
         .minRadius = 1100, // where it ends: past the screen's far corners
         .minRadiusVariance = 150},
        // Glitter over the title: twinkles pop up anywhere on it and fade, for ever.
        {.file = "Pondrel_logo2.plist",
         .texture = "particle_sparkle.png",
         .maxParticles = 45,
         .particleLifespan = 1.1,
         .particleLifespanVariance = 0.4,
         .angle = 90,
         .angleVariance = 180,
         .sourcePositionVariancex = 320, // the title is about 760 x 250
         .sourcePositionVariancey = 85,
         .startParticleSize = 32,
         .startParticleSizeVariance = 12,
         .finishParticleSize = 4,
         .finishParticleSizeVariance = 2,
         .rotationStartVariance = 45,
         .rotationEnd = 90,
         .rotationEndVariance = 45,
         .startColor = {1.0, 0.97, 0.8, 1.0},
         .startColorVariance = {0.0, 0.03, 0.2, 0.0},
         .finishColor = {1.0, 0.85, 0.4, 0.0},
         .blendFuncDestination = ze::kBlendOne,
         .speed = 10,
         .speedVariance = 8},
        // The play button pressed: leaves fly up out of the bush and tumble down.
        {.file = "leavesBushes.plist",
         .texture = "particle_leaf.png",
         .maxParticles = 170,
         .duration = 0.25,
         .particleLifespan = 1.4,
         .particleLifespanVariance = 0.3,
         .angle = 90,
         .angleVariance = 75,
         .sourcePositionVariancex = 80, // around the 250-unit play button
         .sourcePositionVariancey = 40,
         .startParticleSize = 48,
         .startParticleSizeVariance = 14,
         .finishParticleSize = 40,
         .finishParticleSizeVariance = 10,
         .rotationStartVariance = 180,
         .rotationEnd = 360,
         .rotationEndVariance = 540,
         .startColor = {1.0, 1.0, 1.0, 1.0},
         .startColorVariance = {0.15, 0.1, 0.15, 0.0},
         .finishColor = {1.0, 1.0, 1.0, 0.0},
         .speed = 480,
         .speedVariance = 150,
         .gravityy = -700},
        // A short puff of dust around the play button.
        {.file = "sack.plist",
         .texture = "particle_puff.png",
         .maxParticles = 30,
         .duration = 0.35,
         .particleLifespan = 0.45,
         .particleLifespanVariance = 0.15,
         .angle = 90,
         .angleVariance = 180,
         .sourcePositionVariancex = 60,
         .sourcePositionVariancey = 40,
         .startParticleSize = 90,
         .startParticleSizeVariance = 25,
         .finishParticleSize = 180,
         .finishParticleSizeVariance = 30,
         .rotationStartVariance = 180,
         .rotationEndVariance = 180,
         .startColor = {1.0, 1.0, 1.0, 0.7},
         .startColorVariance = {0.0, 0.0, 0.0, 0.1},
         .finishColor = {1.0, 1.0, 1.0, 0.0},
         .speed = 150,
         .speedVariance = 50},
    };
    return effects;
}

} // namespace content::particles
