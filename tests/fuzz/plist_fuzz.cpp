// Feeds arbitrary bytes through everything a particle description file reaches before drawing:
// the plist reader, the emitter settings and the embedded texture decoding.
#include "engine/particles/image_data.h"
#include "engine/particles/particle_config.h"
#include "engine/particles/plist_dict.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto dict =
        ze::PlistDict::parse(std::string_view(reinterpret_cast<const char*>(data), size), error);
    if (!dict) return 0;
    const ze::ParticleConfig config = ze::ParticleConfig::fromPlist(*dict);
    (void)config.emissionRate();
    if (!config.textureImageData.empty()) (void)ze::decodeEmbeddedImage(config.textureImageData);
    return 0;
}
