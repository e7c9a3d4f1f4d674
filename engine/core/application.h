#pragma once
// The game's application object; the host creates it and calls these hooks.

namespace ze {

class Application {
public:
    virtual ~Application() = default;
    // Runs once, after the engine is initialised; sets up the director and runs the first scene.
    virtual bool applicationDidFinishLaunching() = 0;
    // The app went to the background / is about to come back.
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}
};

} // namespace ze
