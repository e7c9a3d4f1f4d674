#pragma once
// The picture of one particle: the file named by the description, resolved beside the .plist,
// or else the picture embedded in it.

#include "engine/particles/particle_config.h"

#include <memory>
#include <string>

namespace ze {

class Texture;

// nullptr, with a log line, when neither source gives a picture.
std::shared_ptr<Texture> loadParticleTexture(const ParticleConfig& config, const std::string& plistPath);

} // namespace ze
