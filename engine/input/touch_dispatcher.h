#pragma once
// Delivers touch events to delegates. For one event every single-touch delegate is served
// before any multi-touch delegate. Within each kind, lower priority values come first; among
// equal priorities the latest registered comes first (it is usually drawn on top).
// Registering and unregistering inside a handler is safe; a delegate unregistered during an
// event gets nothing more of it.

#include "engine/input/touch.h"

#include <map>
#include <memory>
#include <vector>

namespace ze {

class TouchDelegate;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

class TouchDispatcher {
public:
    void addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches);
    void addStandardDelegate(TouchDelegate* delegate, int priority);
    // Removes both kinds of registration of the delegate.
    void removeDelegate(TouchDelegate* delegate);
    void removeAll();

    // One event. Points are view coordinates; unknown ids in moved/ended are ignored.
    struct Point {
        int id;
        Vec2 viewPoint;
    };
    void dispatch(TouchPhase phase, const std::vector<Point>& points);
    // While disabled (during scene transitions) events are dropped, and so are the later
    // events of touches that began meanwhile.
    void setDispatchEvents(bool enabled);
    bool isDispatchingEvents() const { return enabled_; }
    // Active fingers at most; more are ignored, with one log line per storm.
    static constexpr int kMaxTouches = 10;

private:
    struct Handler {
        TouchDelegate* delegate;
        int priority;
        bool swallows;
        bool targeted;
        std::vector<int> claimed; // ids of touches claimed by a single-touch handler
    };
    void insertHandler(Handler handler);
    void serveTargeted(TouchPhase phase, TouchSet& touches);
    void serveStandard(TouchPhase phase, const TouchSet& touches);

    std::vector<std::shared_ptr<Handler>> handlers_;
    std::map<int, std::unique_ptr<Touch>> touches_;
    std::vector<int> ignored_;
    bool enabled_ = true;
    bool stormLogged_ = false;
};

} // namespace ze
