/*
 * Draws the change from one scene to another, picking what is visible from the share of the
 * duration that has elapsed. The outgoing scene is held here, while the incoming one is passed to
 * draw() and may be null.
 */
#include "engine/core/transition.h"

#include "engine/actions/action.h"
#include "engine/core/scene.h"
#include "engine/render/renderer.h"

#include <SDL_render.h>

#include <algorithm>
#include <cmath>

namespace ze {

TransitionState::TransitionState(Transition kind, float seconds, std::unique_ptr<Scene> outgoing)
    : kind_(kind), duration_(seconds), outgoing_(std::move(outgoing)) {}

TransitionState::~TransitionState() = default;

float TransitionState::progress() const {
    return static_cast<float>(std::clamp(elapsed_ / duration_, 0.0, 1.0));
}

void TransitionState::draw(Renderer& renderer, Scene* incoming) const {
    Affine projection = renderer.projection();
    float p = progress();
    if (kind_ == Transition::Fade) {
        // Out to black in the first half, in from black in the second.
        Scene* shown = p < 0.5f ? outgoing_.get() : incoming;
        if (shown) shown->visit(renderer, projection);
        // Darkness peaks where the scenes are swapped, which hides the cut: p = 0.25 gives 0.5
        // (alpha 128), p = 0.5 gives 1 (alpha 255), p = 0.75 gives 0.5 again.
        float darkness = p < 0.5f ? p * 2 : (1 - p) * 2;
        Size design = renderer.getDesignSize();
        Color4B black{0, 0, 0, static_cast<std::uint8_t>(std::lround(darkness * 255))};
        renderer.drawQuad(nullptr, Rect(0, 0, design.width, design.height), projection, black,
                          BlendMode::Alpha);
        return;
    }
    // Progress in-out: the new scene shows through a centred rectangle that grows to full size.
    if (outgoing_) outgoing_->visit(renderer, projection);
    Size target = renderer.getTargetSize();
    int w = static_cast<int>(std::lround(target.width * p));
    int h = static_cast<int>(std::lround(target.height * p));
    if (!incoming || w <= 0 || h <= 0) return;
    // Half the leftover on either side centres the opening: an 800 x 600 target at p = 0.5 gets a
    // 400 x 300 clip at (200, 150).
    SDL_Rect clip{(static_cast<int>(target.width) - w) / 2, (static_cast<int>(target.height) - h) / 2, w, h};
    renderer.setClipRect(&clip);
    incoming->visit(renderer, projection);
    renderer.setClipRect(nullptr);
}

} // namespace ze
