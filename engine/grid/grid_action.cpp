#include "engine/grid/grid_action.h"

#include "engine/core/director.h"
#include "engine/core/node.h"
#include "engine/grid/grid_effect.h"

namespace ze {

GridAction::GridAction(float duration, GridSize gridSize) : IntervalAction(duration), gridSize_(gridSize) {}

void GridAction::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    // The grid covers the design area, where the effect's centre is given.
    const Size design = director().getDesignSize();
    mesh_ = std::make_shared<GridMesh>(gridSize_.columns, gridSize_.rows,
                                       Rect(0, 0, design.width, design.height));
    auto effect = std::make_unique<GridEffect>(mesh_);
    effect_ = effect.get();
    target->setEffect(std::move(effect));
}

void GridAction::stop() {
    // Another grid action may have taken the node over since; leave its effect alone.
    if (Node* target = getTarget(); target && target->getEffect() == effect_) target->setEffect(nullptr);
    effect_ = nullptr;
    mesh_.reset();
    IntervalAction::stop();
}

void GridAction::update(float t) {
    if (mesh_) deform(*mesh_, t);
}

} // namespace ze
