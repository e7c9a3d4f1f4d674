/*
 * Converts the stored view points through the director at each call, so no converted point is
 * kept.
 */
#include "engine/input/touch.h"

#include "engine/core/director.h"

namespace ze {

Vec2 Touch::getLocation() const {
    return director().convertToGL(current_);
}
Vec2 Touch::getPreviousLocation() const {
    return director().convertToGL(previous_);
}
Vec2 Touch::getStartLocation() const {
    return director().convertToGL(start_);
}

} // namespace ze
