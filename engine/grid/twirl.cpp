/*
 * Holds the settings of a twirl and passes them with the time to twirlMesh(), which starts from
 * the flat grid, so deform() keeps nothing between frames.
 */
#include "engine/grid/twirl.h"

#include "engine/grid/grid_effects.h"

namespace ze {

Twirl::Twirl(float duration, GridSize gridSize, Vec2 centre, int twirls, float amplitude)
    : GridAction(duration, gridSize), centre_(centre), twirls_(twirls), amplitude_(amplitude) {}

IntervalActionPtr Twirl::clone() const {
    // The copy is built from the settings alone.
    return std::make_unique<Twirl>(getDuration(), getGridSize(), centre_, twirls_, amplitude_);
}

void Twirl::deform(GridMesh& mesh, float t) {
    twirlMesh(mesh, centre_, twirls_, amplitude_, t);
}

IntervalActionPtr twirl(float duration, GridSize gridSize, Vec2 centre, int twirls, float amplitude) {
    return std::make_unique<Twirl>(duration, gridSize, centre, twirls, amplitude);
}

} // namespace ze
