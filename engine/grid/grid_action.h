#pragma once
// Base of the grid effects: while the action runs, its target is drawn into an off-screen
// picture of the whole screen, which is then drawn as a mesh that the action deforms. When the
// action stops, the node draws as usual again.

#include "engine/actions/action.h"
#include "engine/grid/grid_mesh.h"

#include <memory>

namespace ze {

class GridEffect;

struct GridSize {
    int columns = 1, rows = 1;
};

class GridAction : public IntervalAction {
public:
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    const GridSize& getGridSize() const { return gridSize_; }

protected:
    GridAction(float duration, GridSize gridSize);
    // Displaces the mesh for progress t (0..1).
    virtual void deform(GridMesh& mesh, float t) = 0;

private:
    GridSize gridSize_;
    std::shared_ptr<GridMesh> mesh_;
    GridEffect* effect_ = nullptr; // owned by the target while installed
};

} // namespace ze
