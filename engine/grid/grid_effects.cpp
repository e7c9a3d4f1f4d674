/*
 * Computes displaced corners for a mesh, starting from the flat grid instead of the current
 * corners, so repeated calls do not add up. The twirl depends on its arguments alone, while the
 * shake also advances the caller's random generator.
 */
#include "engine/grid/grid_effects.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ze {

void twirlMesh(GridMesh& mesh, Vec2 centre, int twirls, float amplitude, float t) {
    constexpr float pi = std::numbers::pi_v<float>;
    // The swing: 0 at both ends, twirls full turns back and forth in between.
    const float swing = std::sin(2 * pi * static_cast<float>(twirls) * t) * amplitude * 0.1f;
    const float midI = static_cast<float>(mesh.columns()) / 2;
    const float midJ = static_cast<float>(mesh.rows()) / 2;
    for (int j = 0; j <= mesh.rows(); ++j)
        for (int i = 0; i <= mesh.columns(); ++i) {
            // On a 20 x 10 grid a far corner is hypot(10, 5) = 11.2 cells from the middle; at
            // amplitude 0.5 the swing peaks at 0.05, which turns it by 0.56 radians.
            const float angle =
                std::hypot(static_cast<float>(i) - midI, static_cast<float>(j) - midJ) * swing;
            const Vec2 p = mesh.original(i, j);
            const float dx = p.x - centre.x, dy = p.y - centre.y;
            const float c = std::cos(angle), s = std::sin(angle);
            mesh.vertex(i, j) = {centre.x + dx * c - dy * s, centre.y + dx * s + dy * c, 0};
        }
}

void shakeMesh(GridMesh& mesh, int range, bool shakeZ, std::mt19937& random) {
    // The distribution requires its lower bound not to exceed the upper one; a negative range
    // becomes 0 and leaves the grid flat.
    range = std::max(0, range);
    std::uniform_int_distribution<int> offset(-range, range);
    for (int j = 0; j <= mesh.rows(); ++j)
        for (int i = 0; i <= mesh.columns(); ++i) {
            const Vec2 p = mesh.original(i, j);
            GridVertex& v = mesh.vertex(i, j);
            v.x = p.x + static_cast<float>(offset(random));
            v.y = p.y + static_cast<float>(offset(random));
            v.z = shakeZ ? static_cast<float>(offset(random)) : 0;
        }
}

} // namespace ze
