/*
 * Owns the running scene and drives the frame: update() delivers input, steps actions and timers,
 * advances a transition, swaps in a waiting scene and frees removed nodes; draw() then renders the
 * result. Replacing a scene takes two steps: replaceScene() only stores the request, and
 * applyPendingScene() carries it out late in update(), after the input, action and timer callbacks
 * of that frame have returned. During a transition the new scene is already running_ while
 * TransitionState holds the old one, and touches stay off until finishTransition().
 */
#include "engine/core/director.h"

#include "engine/core/scene.h"
#include "engine/core/transition.h"
#include "engine/input/input_queue.h"
#include "engine/input/key_dispatcher.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/platform/log.h"
#include "engine/platform/trace.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"

#include <SDL_render.h>

namespace ze {

Director& director() {
    static Director instance;
    return instance;
}

Director::Director()
    : touchDispatcher_(std::make_unique<TouchDispatcher>()),
      keyDispatcher_(std::make_unique<KeyDispatcher>()) {}

Director::~Director() {
    reset();
}

void Director::runWithScene(std::unique_ptr<Scene> scene) {
    if (!scene) {
        log("ze: runWithScene with no scene");
        return;
    }
    // Only a first scene enters at once; with one already running, the call becomes a replacement
    // that waits for update().
    if (running_) {
        replaceScene(std::move(scene));
        return;
    }
    running_ = std::move(scene);
    enterScene(running_.get());
}

void Director::replaceScene(std::unique_ptr<Scene> scene, Transition transition, float seconds) {
    if (!scene) {
        log("ze: replaceScene with no scene");
        return;
    }
    // A second request before the swap overwrites the first, whose scene is destroyed without ever
    // having entered.
    pending_ = std::move(scene);
    pendingTransition_ = seconds > 0 ? transition : Transition::None;
    pendingSeconds_ = seconds;
}

Scene* Director::getRunningScene() const {
    return running_.get();
}

bool Director::isInTransition() const {
    return transition_ != nullptr;
}

void Director::enterScene(Scene* scene) {
    // Traced before onEnter(), so the scene's line precedes whatever its entry traces.
    trace("scene", scene->traceName());
    scene->onEnter();
}

void Director::applyPendingScene() {
    if (!pending_) return;
    // A transition still in progress is cut short, since transition_ holds just one outgoing
    // scene. This also turns touches back on, so it must come before the code below that turns
    // them off.
    if (transition_) finishTransition();
    std::unique_ptr<Scene> old = std::move(running_);
    running_ = std::move(pending_);
    if (old && pendingTransition_ != Transition::None) {
        // The outgoing scene leaves the stage now and is only drawn, as it stood, until the
        // transition ends: its timers, updates and actions wait, so a screen being left starts
        // nothing (no sound over the next screen). Touches wait for the new one.
        old->onExit();
        enterScene(running_.get());
        transition_ = std::make_unique<TransitionState>(pendingTransition_, pendingSeconds_, std::move(old));
        touchDispatcher_->setDispatchEvents(false);
        return;
    }
    if (old) old->onExit();
    enterScene(running_.get());
    if (old) {
        old->cleanup();
        releaseLater(std::move(old));
    }
}

void Director::finishTransition() {
    std::unique_ptr<Scene> old = transition_->takeOutgoing();
    transition_.reset();
    old->cleanup();
    releaseLater(std::move(old));
    touchDispatcher_->setDispatchEvents(true);
}

void Director::update(float dt) {
    totalTime_ += dt;
    // While stopped, only the total time advances: queued input is not dispatched here, and
    // removed nodes stay in the graveyard.
    if (!animating_) return;
    dispatchQueuedInput();
    // Actions step before timers: an action started by a timer callback begins with the next
    // frame, so a 1.3 s action started at 0.1 s ends at 1.4 s, not one frame early.
    actionManager_.update(dt);
    scheduler_.tick(dt);
    if (transition_) {
        transition_->advance(dt);
        if (transition_->isFinished()) finishTransition();
    }
    applyPendingScene();
    releaseGraveyard();
}

void Director::draw() {
    lastFrameShown_ = false;
    if (!animating_ || !renderer_) return;
    renderer_->beginFrame();
    renderer_->clear({0, 0, 0, 255});
    drawScenes(*renderer_);
    lastFrameShown_ = renderer_->present();
}

void Director::step(float dt) {
    update(dt);
    draw();
}

void Director::drawScenes(Renderer& renderer) {
    if (transition_)
        transition_->draw(renderer, running_.get());
    else if (running_)
        running_->visit(renderer, renderer.projection());
    renderer.flush();
}

void Director::stopAnimation() {
    animating_ = false;
}

void Director::startAnimation() {
    animating_ = true;
    // Back from a pause (hidden, minimised): what the screen showed may be gone.
    if (renderer_) renderer_->forgetShownFrame();
}

void Director::setFrameSize(Size pixels) {
    if (pixels.width <= 0 || pixels.height <= 0) {
        log("ze: ignoring frame size %gx%g", static_cast<double>(pixels.width),
            static_cast<double>(pixels.height));
        return;
    }
    frameSize_ = pixels;
    if (renderer_) renderer_->setDesignSize(getDesignSize());
}

void Director::setDesignResolutionSize(Size design) {
    if (design.width <= 0 || design.height <= 0) {
        log("ze: ignoring design size %gx%g", static_cast<double>(design.width),
            static_cast<double>(design.height));
        return;
    }
    designSize_ = design;
    if (renderer_) renderer_->setDesignSize(design);
}

Size Director::getDesignSize() const {
    // With no design size set, one design unit is one frame pixel.
    return designSize_.width > 0 ? designSize_ : frameSize_;
}

Size Director::getWinSize() const {
    return getDesignSize();
}

Vec2 Director::convertToGL(Vec2 viewPoint) const {
    Size design = getDesignSize();
    // With a 960x640 frame and a 480x320 design, the view point (240, 160), measured from the top
    // left, gives x = 240 * 480 / 960 = 120 and y = (640 - 160) * 320 / 640 = 240, measured from
    // the bottom.
    return {viewPoint.x * design.width / frameSize_.width,
            (frameSize_.height - viewPoint.y) * design.height / frameSize_.height};
}

Vec2 Director::convertToUI(Vec2 glPoint) const {
    Size design = getDesignSize();
    return {glPoint.x * frameSize_.width / design.width,
            frameSize_.height - glPoint.y * frameSize_.height / design.height};
}

bool Director::saveScreenshot(const std::string& path) {
    if (!renderer_) {
        log("ze: no renderer for screenshot \"%s\"", path.c_str());
        return false;
    }
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_->sdl(), &w, &h);
    auto target = RenderTexture::create(w, h);
    if (!target) return false;
    // The scene is drawn again off screen at the output's pixel size, without being stepped.
    // drawScenes() ends with a flush, so the drawing reaches the texture before the target is
    // popped.
    renderer_->pushTarget(target->sdl());
    renderer_->clear({0, 0, 0, 255});
    drawScenes(*renderer_);
    renderer_->popTarget();
    return target->saveToFile(path);
}

void Director::setRenderer(std::unique_ptr<Renderer> renderer) {
    renderer_ = std::move(renderer);
    if (renderer_) renderer_->setDesignSize(getDesignSize());
}

void Director::releaseLater(std::unique_ptr<Node> node) {
    graveyard_.push_back(std::move(node));
}

void Director::releaseGraveyard() {
    // Freeing a node may remove others; loop until nothing is left.
    while (!graveyard_.empty()) {
        // Moving the list out first lets destructors call releaseLater() without touching the
        // vector being destroyed; what they add is freed in the next round.
        std::vector<std::unique_ptr<Node>> dead = std::move(graveyard_);
        graveyard_.clear();
    }
}

// Scenes and removed nodes are destroyed before the action manager, scheduler and dispatchers are
// cleared, so their exit code still finds those in place. frameSize_ and renderer_ keep their
// values.
void Director::reset() {
    transition_.reset(); // its outgoing scene left the stage when the transition started
    if (running_) running_->onExit();
    running_.reset();
    pending_.reset();
    releaseGraveyard();
    actionManager_.clear();
    scheduler_.clear();
    touchDispatcher_->removeAll();
    touchDispatcher_->setDispatchEvents(true);
    keyDispatcher_->removeAll();
    clearQueuedInput();
    designSize_ = Size();
    animating_ = true;
    animationInterval_ = 1.0 / 60;
    totalTime_ = 0;
}

} // namespace ze
