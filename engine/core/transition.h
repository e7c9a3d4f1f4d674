/*
 * Owns the outgoing scene and the clock of a transition: advance() adds frame time, draw() renders
 * from it, and isFinished() compares it with the duration.
 */
#pragma once
// Engine-internal: the state of a running scene transition.

#include "engine/actions/action.h"
#include "engine/core/affine.h"
#include "engine/core/director.h"

#include <memory>

namespace ze {

class Renderer;
class Scene;

class TransitionState {
public:
    TransitionState(Transition kind, float seconds, std::unique_ptr<Scene> outgoing);
    ~TransitionState();
    void advance(float dt) { elapsed_ += dt; }
    bool isFinished() const { return elapsed_ >= duration_ - kTimeEpsilon; }
    // Leaves outgoing_ null, which draw() tolerates by skipping the old scene.
    std::unique_ptr<Scene> takeOutgoing() { return std::move(outgoing_); }
    void draw(Renderer& renderer, Scene* incoming) const;

private:
    float progress() const;
    Transition kind_;
    float duration_;
    double elapsed_ = 0;
    std::unique_ptr<Scene> outgoing_;
};

} // namespace ze
