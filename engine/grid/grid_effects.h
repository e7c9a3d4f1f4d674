#pragma once
// The displacements of the grid effects, as pure functions of the mesh and the time.

#include "engine/grid/grid_mesh.h"

#include <cstdint>
#include <random>

namespace ze {

// Turns every corner about `centre` by an angle that grows with its distance (in cells) from
// the middle of the grid and swings `twirls` times over t = 0..1. Flat again at t = 0 and 1.
void twirlMesh(GridMesh& mesh, Vec2 centre, int twirls, float amplitude, float t);

// Moves every corner by a whole random number of units in -range..range on x and y, and on z
// when `shakeZ`. Each call starts again from the flat grid.
void shakeMesh(GridMesh& mesh, int range, bool shakeZ, std::mt19937& random);

} // namespace ze
