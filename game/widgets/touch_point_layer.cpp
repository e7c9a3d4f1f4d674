/*
 * Keeps the latest touch point through began, moved and ended events, and logs it on the last of
 * these.
 */
#include "game/widgets/touch_point_layer.h"

#include "engine/platform/log.h"
#include "game/core/layout.h"

namespace zanthorel {

void TouchPointLayer::recordTouchPoint(const ze::TouchSet& touches) {
    // An empty set leaves the previous point in place; of several touches the first counts.
    if (!touches.empty()) Touch_Point = convertTouchToNodeSpace(touches.front());
}

void TouchPointLayer::onTouchesBegan(const ze::TouchSet& touches) {
    recordTouchPoint(touches);
}

void TouchPointLayer::onTouchesMoved(const ze::TouchSet& touches) {
    recordTouchPoint(touches);
}

void TouchPointLayer::onTouchesEnded(const ze::TouchSet& touches) {
    recordTouchPoint(touches);
    // Each `*` takes logWidth_ as an int before its double.
    ze::log("ccp(POSX*%*.0f,POSY*%*.0f)", logWidth_, static_cast<double>(Touch_Point.x / POSX()), logWidth_,
            static_cast<double>(Touch_Point.y / POSY()));
}

} // namespace zanthorel
