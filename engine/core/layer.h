#pragma once
// A full-screen node that can take touches and the back key. Its content size is the design
// size, its anchor point the centre (so scaling pivots on the middle of the screen) and its
// position places its bottom-left corner.
//
// Touch input: setTouchEnabled(true) registers the layer with the touch dispatcher while it is
// on stage. In TouchMode::AllAtOnce (the default) it gets the multi-touch handlers with sets of
// touches; in TouchMode::OneByOne it gets the single-touch handlers (claim a touch by returning
// true from onTouchBegan), served before every multi-touch handler. A layer may also register
// itself directly with touchDispatcher() (e.g. in onEnter) and unregister in onExit.

#include "engine/core/node.h"
#include "engine/input/touch_delegate.h"

#include <memory>

namespace ze {

enum class TouchMode { AllAtOnce, OneByOne };

class Layer : public Node, public TouchDelegate {
public:
    static std::unique_ptr<Layer> create() { return std::make_unique<Layer>(); }
    Layer();
    ~Layer() override;

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    // Takes effect at the next registration (set it before enabling touch).
    void setTouchMode(TouchMode mode) { touchMode_ = mode; }
    TouchMode getTouchMode() const { return touchMode_; }
    // Lower values are served first; equal values: the latest registered first.
    void setTouchPriority(int priority) { touchPriority_ = priority; }
    int getTouchPriority() const { return touchPriority_; }
    // One-by-one mode: a claimed touch is hidden from every later handler.
    void setSwallowsTouches(bool swallows) { swallowsTouches_ = swallows; }

    // Back key: keyBackClicked() runs on every back-key-enabled layer on stage.
    void setKeypadEnabled(bool enabled);
    bool isKeypadEnabled() const { return keypadEnabled_; }
    virtual void keyBackClicked() {}

    void onEnter() override;
    void onExit() override;

private:
    void registerTouch();
    void unregisterTouch();
    bool touchEnabled_ = false;
    bool keypadEnabled_ = false;
    TouchMode touchMode_ = TouchMode::AllAtOnce;
    int touchPriority_ = 0;
    bool swallowsTouches_ = true;
};

} // namespace ze
