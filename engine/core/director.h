#pragma once
// The director runs the scenes and the frame loop in simulated time.
//
// One frame, step(dt), in this order (the one place it is written; director.cpp follows it
// and a test holds it):
//  1. the clock advances by dt; a stopped frame loop ends the frame here;
//  2. queued input is dispatched in the order it came: touches (to single-touch handlers
//     before multi-touch layers) and back keys;
//  3. running actions step;
//  4. the scheduler ticks: per-frame updates, then timers;
//  5. a running transition advances, and ends when its time is up;
//  6. a scene asked for during the frame switches in (or starts its transition);
//  7. the nodes removed during the frame are freed;
//  8. the running scene, or the transition, is drawn.
// Steps 1 to 7 are update(dt), step 8 is draw().
//
// Sizes: the frame size is the window (or off-screen surface) in pixels. The design size is the
// coordinate space of the game; it is stretched onto the frame independently on each axis
// (exact fit: nothing cropped, no borders). getWinSize() reports the design size once it is set
// and the frame size before.

#include "engine/actions/action_manager.h"
#include "engine/core/geometry.h"
#include "engine/core/scheduler.h"

#include <memory>
#include <string>
#include <vector>

namespace ze {

class Node;
class Scene;
class Renderer;
class TouchDispatcher;
class KeyDispatcher;
class TransitionState;

enum class Transition {
    None,          // at once
    Fade,          // out to black, in from black
    ProgressInOut, // a centred rectangle grows to reveal the new scene
};

class Director {
public:
    Director();
    ~Director();

    // ---- Scenes. The scene that enters the stage is traced as `scene <traceName>`.
    // The first scene enters at once.
    void runWithScene(std::unique_ptr<Scene> scene);
    // Applied at the end of the current (or next) frame's update. With a transition the new scene
    // enters the stage when it starts; the old one leaves the stage then (its timers, per-frame
    // updates and actions stop where they stand, it is drawn as it stood) and is released when
    // the transition ends. Touches are ignored meanwhile. A replace during a transition
    // finishes that transition first.
    void replaceScene(std::unique_ptr<Scene> scene, Transition transition = Transition::None,
                      float seconds = 0);
    // The scene in charge: the new one from the moment it entered the stage.
    Scene* getRunningScene() const;
    bool isInTransition() const;

    // ---- Frame loop
    void step(float dt);
    // The two halves of step(), for benchmarks.
    void update(float dt);
    // A frame that would look like the last one shown is neither drawn nor presented.
    void draw();
    // Whether the last draw() drew and presented a frame (false: unchanged, stopped or no renderer).
    bool lastFrameShown() const { return lastFrameShown_; }
    // Stopped: step() only advances the clock; nothing is drawn, no input, actions or timers.
    void stopAnimation();
    void startAnimation();
    bool isAnimating() const { return animating_; }
    // The host's target frame interval (the headless runner always steps 1/60 s).
    void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
    double getAnimationInterval() const { return animationInterval_; }
    // Simulated seconds since the engine started (used by the trace and the clock).
    double getTotalTime() const { return totalTime_; }

    // ---- Sizes and coordinates
    void setFrameSize(Size pixels);
    Size getFrameSize() const { return frameSize_; }
    void setDesignResolutionSize(Size design); // exact fit
    Size getDesignSize() const;
    Size getWinSize() const;
    // View coordinates (frame pixels, y down) <-> GL/design coordinates (y up).
    Vec2 convertToGL(Vec2 viewPoint) const;
    Vec2 convertToUI(Vec2 glPoint) const;

    // Draws the current frame into a PNG at `path` (frame size). False, with a log line, on error.
    bool saveScreenshot(const std::string& path);

    // ---- Subsystems
    Scheduler& scheduler() { return scheduler_; }
    ActionManager& actionManager() { return actionManager_; }
    TouchDispatcher& touchDispatcher() { return *touchDispatcher_; }
    KeyDispatcher& keyDispatcher() { return *keyDispatcher_; }
    // nullptr until the engine has a renderer.
    Renderer* renderer() const { return renderer_.get(); }
    void setRenderer(std::unique_ptr<Renderer> renderer);

    // Keeps a removed node alive until the end of the frame.
    void releaseLater(std::unique_ptr<Node> node);
    // Drops every scene and node, stops everything and resets the clock (engine shutdown).
    void reset();

private:
    void enterScene(Scene* scene);
    void applyPendingScene();
    void finishTransition();
    void drawScenes(Renderer& renderer);
    void releaseGraveyard();

    std::unique_ptr<Scene> running_;
    std::unique_ptr<Scene> pending_;
    Transition pendingTransition_ = Transition::None;
    float pendingSeconds_ = 0;
    std::unique_ptr<TransitionState> transition_;
    std::vector<std::unique_ptr<Node>> graveyard_;
    Scheduler scheduler_;
    ActionManager actionManager_;
    std::unique_ptr<TouchDispatcher> touchDispatcher_;
    std::unique_ptr<KeyDispatcher> keyDispatcher_;
    std::unique_ptr<Renderer> renderer_;
    Size frameSize_{1024, 768};
    Size designSize_;
    bool animating_ = true;
    bool lastFrameShown_ = false;
    double animationInterval_ = 1.0 / 60;
    double totalTime_ = 0;
};

Director& director();

} // namespace ze
