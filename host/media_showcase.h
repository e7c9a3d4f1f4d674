// The media part of the host's test scene: a label, a twirling picture, a particle burst and an
// animated character, so anyone can see text, grid effects, particles and skeletons at work.
#pragma once

#include "engine/core/node.h"

namespace zanthorel::host {

// Every piece comes from the content folder; a missing file only logs (the engine's own line)
// and that piece stays empty while the others play on.
class MediaShowcase : public ze::Node {
public:
    MediaShowcase();
};

} // namespace zanthorel::host
