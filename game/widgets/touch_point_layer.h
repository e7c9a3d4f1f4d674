#pragma once
// The base of the navigation screens: a layer that keeps the point of the
// last touch in its own coordinates and writes it to the debug log, in layout
// units, when the touch ends. A screen that reacts to touches overrides
// onTouchesBegan and records the point itself first.

#include "engine/core/geometry.h"
#include "engine/core/layer.h"

namespace zanthorel {

class TouchPointLayer : public ze::Layer {
public:
    void onTouchesBegan(const ze::TouchSet& touches) override;
    void onTouchesMoved(const ze::TouchSet& touches) override;
    void onTouchesEnded(const ze::TouchSet& touches) override;

    ze::Vec2 Touch_Point;

protected:
    // The log shows each number right-aligned in `logWidth` characters.
    explicit TouchPointLayer(int logWidth) : logWidth_(logWidth) {}
    // Takes the point of one touch of the set.
    void recordTouchPoint(const ze::TouchSet& touches);

private:
    int logWidth_;
};

} // namespace zanthorel
