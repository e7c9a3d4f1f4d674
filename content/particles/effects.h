#pragma once
// The particle effects of the game, described as emitter settings.

#include <vector>

#include "content/particles/emitter.h"

namespace content::particles {

const std::vector<Emitter>& particleEffects();

} // namespace content::particles
