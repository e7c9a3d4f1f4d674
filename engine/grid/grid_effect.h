#pragma once
// Draws a node as a deformed mesh: the node goes into an off-screen picture of the current
// target's size, which is then drawn cell by cell with the mesh's corners.

#include "engine/core/node_effect.h"
#include "engine/grid/grid_mesh.h"
#include "engine/render/vertex.h"

#include <memory>
#include <vector>

namespace ze {

class Texture;

class GridEffect : public NodeEffect {
public:
    explicit GridEffect(std::shared_ptr<const GridMesh> mesh);
    ~GridEffect() override;

    void visit(Node& node, Renderer& renderer, const Affine& parentTransform,
               std::uint8_t parentOpacity) override;

private:
    bool prepareCanvas(Renderer& renderer);

    std::shared_ptr<const GridMesh> mesh_;
    std::shared_ptr<Texture> canvas_;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
};

} // namespace ze
