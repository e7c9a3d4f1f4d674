/*
 * Ties a layer's touch and back-key registration to its time on stage. The setters record a flag
 * and contact the dispatchers only while the layer is running; onEnter() and onExit() register and
 * unregister according to the same flags.
 */
#include "engine/core/layer.h"

#include "engine/core/director.h"
#include "engine/input/key_dispatcher.h"
#include "engine/input/touch_dispatcher.h"

namespace ze {

Layer::Layer() {
    // Read once, so a later change of design size does not resize existing layers.
    setContentSize(director().getWinSize());
    setAnchorPoint({0.5f, 0.5f});
    setIgnoreAnchorPointForPosition(true);
}

Layer::~Layer() {
    // The dispatchers were given a pointer to this layer, so it is withdrawn whatever the flags
    // say, even if the layer registered itself directly.
    director().touchDispatcher().removeDelegate(this);
    director().keyDispatcher().removeDelegate(this);
}

void Layer::setTouchEnabled(bool enabled) {
    // Returning on an unchanged value prevents a second registration.
    if (enabled == touchEnabled_) return;
    touchEnabled_ = enabled;
    if (!isRunning()) return;
    if (enabled)
        registerTouch();
    else
        unregisterTouch();
}

void Layer::setKeypadEnabled(bool enabled) {
    if (enabled == keypadEnabled_) return;
    keypadEnabled_ = enabled;
    if (!isRunning()) return;
    if (enabled)
        director().keyDispatcher().addDelegate(this);
    else
        director().keyDispatcher().removeDelegate(this);
}

// Priority and swallowing are handed over as they stand now; their setters do not inform the
// dispatcher, so later changes wait for the next registration.
void Layer::registerTouch() {
    TouchDispatcher& dispatcher = director().touchDispatcher();
    if (touchMode_ == TouchMode::OneByOne)
        dispatcher.addTargetedDelegate(this, touchPriority_, swallowsTouches_);
    else
        dispatcher.addStandardDelegate(this, touchPriority_);
}

void Layer::unregisterTouch() {
    director().touchDispatcher().removeDelegate(this);
}

void Layer::onEnter() {
    if (touchEnabled_) registerTouch();
    if (keypadEnabled_) director().keyDispatcher().addDelegate(this);
    Node::onEnter();
}

void Layer::onExit() {
    if (touchEnabled_) unregisterTouch();
    if (keypadEnabled_) director().keyDispatcher().removeDelegate(this);
    Node::onExit();
}

} // namespace ze
