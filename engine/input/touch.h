#pragma once
// One finger. Locations are kept in view coordinates (frame pixels, y down); getLocation()
// converts to GL/design coordinates (y up), which is what node conversions expect.

#include "engine/core/geometry.h"

#include <vector>

namespace ze {

class Touch {
public:
    Touch(int id, Vec2 viewPoint) : id_(id), start_(viewPoint), previous_(viewPoint), current_(viewPoint) {}
    int getId() const { return id_; }
    Vec2 getLocationInView() const { return current_; }
    Vec2 getPreviousLocationInView() const { return previous_; }
    Vec2 getStartLocationInView() const { return start_; }
    Vec2 getLocation() const;
    Vec2 getPreviousLocation() const;
    Vec2 getStartLocation() const;
    void moveTo(Vec2 viewPoint) {
        previous_ = current_;
        current_ = viewPoint;
    }

private:
    int id_;
    Vec2 start_, previous_, current_;
};

// The touches of one event, in the order their events arrived.
using TouchSet = std::vector<Touch*>;

} // namespace ze
