/*
 * Hands the stored z-order to the target once, at the start; with zero duration there is nothing
 * to interpolate.
 */
#include "game/effects/zorder_change.h"

#include "engine/core/node.h"

namespace zanthorel {

ZorderChange::ZorderChange(unsigned z) : ze::IntervalAction(0), z_(z) {}

std::unique_ptr<ZorderChange> ZorderChange::create(unsigned z) {
    return std::unique_ptr<ZorderChange>(new ZorderChange(z));
}

void ZorderChange::startWithTarget(ze::Node* target) {
    ze::IntervalAction::startWithTarget(target);
    // Values up to INT_MAX pass through the cast unchanged; larger ones would turn negative.
    target->setZOrder(static_cast<int>(z_));
}

} // namespace zanthorel
