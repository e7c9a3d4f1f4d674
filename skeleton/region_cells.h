#pragma once
// A region quad drawn as only the cells of its page's tight mesh (engine/render/picture_mesh.h)
// that it covers: every cell of the page grid that intersects the region's page rectangle, cut
// to that rectangle and mapped into the quad. The quad is an affine image of its page
// rectangle (a turned region included), so the cells land exactly where the whole quad shows
// them, and the cells the mesh leaves out are transparent there.

#include "engine/core/geometry.h"
#include "engine/render/vertex.h"

#include <array>
#include <vector>

namespace ze {
struct PictureMesh;
}

namespace skel {

// Appends the triangles of the quad (corners bottom-left, top-left, top-right, bottom-right as
// (x, y) pairs; uvs 0..1 across the page, v down, each corner's point of the page) in
// `color`. A region over no drawn cell appends nothing. False, appending nothing, when the
// quad's uvs span no page rectangle to map from: the caller draws the quad whole.
bool appendRegionCells(const ze::PictureMesh& mesh, const std::array<float, 8>& corners,
                       const std::array<float, 8>& uvs, ze::Color4B color, std::vector<ze::Vertex>& vertices,
                       std::vector<int>& indices);

} // namespace skel
