#pragma once
// A transparent overlay with a pointing hand and a round mark that show a
// small child where to touch or drag. Every hint first stops what its sprite
// was doing, so a new hint replaces the previous one.

#include "engine/core/layer.h"

#include <string>
#include <vector>

namespace ze {
class Sprite;
}

namespace zanthorel {

class HintAnimation : public ze::Layer {
public:
    HintAnimation();
    // The hand's and the mark's pictures, in the order the constructor asks for them.
    static std::vector<std::string> pictures();

    // The hand slides from point 1 to point 2 `repeat` times (both shifted 50 units right).
    void OneWayHintAnimation(float delay, float x1, float y1, float x2, float y2, int repeat, int seconds);
    // The hand slides from point 1 to point 2 and back, `repeat` times.
    void TwoWayHintAnimation(float delay, float x1, float y1, float x2, float y2, int repeat, int seconds);
    // The mirrored hand blinks twice at the point and rests, forever.
    void BlinkHint(ze::Vec2 point);
    // The hand pops up after `delay` and blinks twice a second, forever.
    void BlinkHint(ze::Vec2 point, float delay);
    // The round mark throbs at the point, forever.
    void RoundHint(ze::Vec2 point, float delay);
    void HideHint();
    void HideRoundHint();

    ze::Sprite* Hint_Hand = nullptr;
    ze::Sprite* Hint_Mark = nullptr;
};

} // namespace zanthorel
