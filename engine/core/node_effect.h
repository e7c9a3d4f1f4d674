#pragma once
// Replaces how a node is drawn, for effects such as grid deformations. The effect receives the
// arguments of Node::visit() and usually draws the node into a RenderTexture with
// Node::visitWithoutEffect() and then draws that texture as a mesh.

#include "engine/core/affine.h"

#include <cstdint>

namespace ze {

class Node;
class Renderer;

class NodeEffect {
public:
    virtual ~NodeEffect() = default;
    virtual void visit(Node& node, Renderer& renderer, const Affine& parentTransform,
                       std::uint8_t parentOpacity) = 0;
};

} // namespace ze
