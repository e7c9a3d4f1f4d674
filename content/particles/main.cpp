// zc_particles: writes the particle descriptions and their textures.

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/common/output.h"
#include "content/particles/effects.h"
#include "content/particles/plist_writer.h"
#include "content/particles/textures.h"

namespace {

// The reference points into `textures`, so that vector must outlive it. The name must match
// exactly; main does not catch the exception, so an unknown name ends the run.
const content::particles::Texture& textureNamed(const std::vector<content::particles::Texture>& textures,
                                                const std::string& file) {
    for (const auto& texture : textures)
        if (texture.file == file) return texture;
    throw std::invalid_argument("no particle texture " + file);
}

} // namespace

int main(int argc, char** argv) {
    const content::Output output = content::Output::fromArgs(argc, argv);
    const std::vector<content::particles::Texture> textures = content::particles::paintTextures();
    bool ok = true;
    // The write stands left of && so that it still runs after an earlier failure: one failed file
    // does not stop the rest but turns the exit code to 1.
    for (const auto& texture : textures)
        ok = output.write(texture.file, texture.png) && ok;
    for (const auto& effect : content::particles::particleEffects()) {
        const auto& texture = textureNamed(textures, effect.texture);
        ok = output.write(effect.file, content::particles::plistXml(effect, texture.png)) && ok;
    }
    return ok ? 0 : 1;
}
