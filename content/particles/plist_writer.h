#pragma once
// Writes an emitter as an XML property list. The texture's PNG is also
// embedded (zlib, base64), so the effect still shows its picture when the
// texture file beside the list is lost.

#include <cstdint>
#include <string>
#include <vector>

#include "content/particles/emitter.h"

namespace content::particles {

std::string plistXml(const Emitter& emitter, const std::vector<std::uint8_t>& texturePng);

} // namespace content::particles
