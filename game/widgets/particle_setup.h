#pragma once
// A full-screen layer that fires one burst of sparkles with a sound at a
// point, after a delay. One pending burst at most: a request while one is
// pending changes its kind and point, never its firing time.

#include "engine/core/layer.h"

namespace zanthorel {

class ParticleSetup : public ze::Layer {
public:
    // Phase burst (a whole puzzle) when `isPhaseComplete`, else a tool burst
    // (a single success), at `point` in layer coordinates, `delay` seconds on.
    void ResetParticle(bool isPhaseComplete, ze::Vec2 point, float delay);

    bool isPhaseComplete = false;
    ze::Vec2 Particle_Position;

private:
    void ResetTimer();
};

} // namespace zanthorel
