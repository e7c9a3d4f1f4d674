#pragma once
// One corner of a textured triangle, as nodes hand them to the renderer.

#include "engine/core/geometry.h"

namespace ze {

struct Vertex {
    Vec2 position; // node space when handed to drawTriangles
    Color4B color; // tint x opacity, multiplied into the picture
    Vec2 texCoord; // 0..1 across the picture, v down
};

} // namespace ze
