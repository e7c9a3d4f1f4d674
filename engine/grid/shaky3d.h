#pragma once
// Shaky 3D: every corner of the grid jitters by up to `range` units each frame, in depth too
// when `shakeZ`.
//   picture->runAction(ze::shaky3D(0.5f, {10, 10}, 2, false));

#include "engine/grid/grid_action.h"

#include <random>

namespace ze {

class Shaky3D : public GridAction {
public:
    Shaky3D(float duration, GridSize gridSize, int range, bool shakeZ);
    IntervalActionPtr clone() const override;

protected:
    void deform(GridMesh& mesh, float t) override;

private:
    int range_;
    bool shakeZ_;
    std::mt19937 random_;
};

IntervalActionPtr shaky3D(float duration, GridSize gridSize, int range, bool shakeZ);

} // namespace ze
