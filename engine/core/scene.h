#pragma once
// The root of a screen. Usually holds one layer; the Director owns the running scene.

#include "engine/core/node.h"

#include <memory>
#include <string>

namespace ze {

class Scene : public Node {
public:
    static std::unique_ptr<Scene> create() { return std::make_unique<Scene>(); }
    Scene();
    // What the trace shows: the scene's name, else its first child's name, else that child's
    // class name without namespace (e.g. "PlayArea").
    std::string traceName() const;
};

} // namespace ze
