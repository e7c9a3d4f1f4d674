#include "engine/grid/shaky3d.h"

#include "engine/grid/grid_effects.h"
#include "engine/platform/random.h"

namespace ze {

// Seeded from the engine's effect stream, so a headless run shakes the same way every time.
Shaky3D::Shaky3D(float duration, GridSize gridSize, int range, bool shakeZ)
    : GridAction(duration, gridSize), range_(range), shakeZ_(shakeZ),
      random_(static_cast<std::uint32_t>(randomUnit() * 4294967296.0)) {}

IntervalActionPtr Shaky3D::clone() const {
    return std::make_unique<Shaky3D>(getDuration(), getGridSize(), range_, shakeZ_);
}

void Shaky3D::deform(GridMesh& mesh, float) {
    shakeMesh(mesh, range_, shakeZ_, random_);
}

IntervalActionPtr shaky3D(float duration, GridSize gridSize, int range, bool shakeZ) {
    return std::make_unique<Shaky3D>(duration, gridSize, range, shakeZ);
}

} // namespace ze
