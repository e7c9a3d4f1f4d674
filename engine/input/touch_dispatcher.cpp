/*
 * Turns raw points into tracked Touch objects and hands them to registered delegates. dispatch
 * first sorts each point by id: touches_ holds the fingers being followed, ignored_ those to be
 * dropped until they lift. What is left goes through serveTargeted, which may swallow touches, and
 * then to serveStandard. Both walk a copy of handlers_ whose entries are shared, so a delegate
 * cleared by removeDelegate is skipped even by a walk in progress.
 */
#include "engine/input/touch_dispatcher.h"

#include "engine/input/touch_delegate.h"
#include "engine/platform/log.h"

#include <algorithm>

namespace ze {

// A repeated registration of the same kind is dropped, and the first priority and swallow setting
// stay in force. One delegate may still hold one targeted and one standard entry.
void TouchDispatcher::insertHandler(Handler handler) {
    for (const auto& h : handlers_)
        if (h->delegate == handler.delegate && h->targeted == handler.targeted) return;
    // Before the first handler of equal or higher priority value: the latest of equals first.
    auto at = std::find_if(handlers_.begin(), handlers_.end(), [&](const std::shared_ptr<Handler>& h) {
        // With priorities 0, 5, 5 in the list, a new 5 lands at index 1, ahead of both older ones.
        return h->priority >= handler.priority;
    });
    handlers_.insert(at, std::make_shared<Handler>(std::move(handler)));
}

void TouchDispatcher::addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches) {
    insertHandler({delegate, priority, swallowsTouches, true, {}});
}

void TouchDispatcher::addStandardDelegate(TouchDelegate* delegate, int priority) {
    insertHandler({delegate, priority, false, false, {}});
}

// Delegates are borrowed raw pointers, so one has to be removed before it is destroyed.
void TouchDispatcher::removeDelegate(TouchDelegate* delegate) {
    for (auto& h : handlers_)
        if (h->delegate == delegate) h->delegate = nullptr; // an event in progress skips it
    std::erase_if(handlers_, [](const std::shared_ptr<Handler>& h) { return h->delegate == nullptr; });
}

void TouchDispatcher::removeAll() {
    for (auto& h : handlers_)
        h->delegate = nullptr;
    handlers_.clear();
    touches_.clear();
    ignored_.clear();
}

void TouchDispatcher::setDispatchEvents(bool enabled) {
    if (!enabled) {
        // Fingers already down belong to the scene that is leaving: drop the rest of them.
        for (const auto& [id, touch] : touches_)
            ignored_.push_back(id);
        touches_.clear();
        // If an id is used again, a claim left behind would hand the new touch to a handler that
        // had refused it.
        for (auto& h : handlers_)
            h->claimed.clear();
    }
    enabled_ = enabled;
}

void TouchDispatcher::dispatch(TouchPhase phase, const std::vector<Point>& points) {
    TouchSet set;
    for (const Point& p : points) {
        auto ignored = std::find(ignored_.begin(), ignored_.end(), p.id);
        if (phase == TouchPhase::Began) {
            if (ignored != ignored_.end() || touches_.count(p.id)) continue; // a finger already down
            if (!enabled_) {
                ignored_.push_back(p.id);
                continue;
            }
            if (static_cast<int>(touches_.size()) >= kMaxTouches) {
                if (!stormLogged_)
                    log("ze: more than %d touches at once; ignoring the extra ones", kMaxTouches);
                stormLogged_ = true;
                ignored_.push_back(p.id);
                continue;
            }
            set.push_back(
                touches_.emplace(p.id, std::make_unique<Touch>(p.id, p.viewPoint)).first->second.get());
            continue;
        }
        if (ignored != ignored_.end()) {
            // The id stays ignored through its moves and is released at the end, so that a new
            // touch can use it.
            if (phase != TouchPhase::Moved) ignored_.erase(ignored);
            continue;
        }
        auto it = touches_.find(p.id);
        if (it == touches_.end()) continue;
        it->second->moveTo(p.viewPoint);
        set.push_back(it->second.get());
    }
    if (set.empty()) return;
    // Swallowing shrinks this copy only; set keeps the whole event for the cleanup below.
    TouchSet remaining = set;
    serveTargeted(phase, remaining);
    if (!remaining.empty()) serveStandard(phase, remaining);
    // Touches are destroyed after delivery, because the delegates receive raw pointers to them.
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled)
        for (Touch* t : set)
            touches_.erase(t->getId());
    if (touches_.empty()) stormLogged_ = false;
}

void TouchDispatcher::serveTargeted(TouchPhase phase, TouchSet& touches) {
    auto snapshot = handlers_; // handlers may come and go while they run
    for (Touch* touch : TouchSet(touches)) {
        int id = touch->getId();
        for (auto& h : snapshot) {
            if (!h->targeted || !h->delegate) continue;
            auto claim = std::find(h->claimed.begin(), h->claimed.end(), id);
            bool mine = false;
            switch (phase) {
            case TouchPhase::Began:
                mine = h->delegate->onTouchBegan(touch);
                // The callback may have unregistered its own delegate; then nothing is claimed.
                if (mine && h->delegate) h->claimed.push_back(id);
                break;
            case TouchPhase::Moved:
                mine = claim != h->claimed.end();
                if (mine) h->delegate->onTouchMoved(touch);
                break;
            case TouchPhase::Ended:
            case TouchPhase::Cancelled:
                mine = claim != h->claimed.end();
                if (!mine) break;
                // The claim goes before the callback, which could itself change claimed and
                // invalidate the iterator.
                h->claimed.erase(claim);
                if (phase == TouchPhase::Ended)
                    h->delegate->onTouchEnded(touch);
                else
                    h->delegate->onTouchCancelled(touch);
                break;
            }
            // If two handlers want touch 7 and the first one swallows, the second is not asked,
            // and serveStandard gets the event without touch 7.
            if (mine && h->swallows) {
                std::erase(touches, touch);
                break;
            }
        }
    }
}

void TouchDispatcher::serveStandard(TouchPhase phase, const TouchSet& touches) {
    // Taken afresh, so a standard delegate registered during serveTargeted already gets this
    // event.
    auto snapshot = handlers_;
    for (auto& h : snapshot) {
        if (h->targeted || !h->delegate) continue;
        switch (phase) {
        case TouchPhase::Began:
            h->delegate->onTouchesBegan(touches);
            break;
        case TouchPhase::Moved:
            h->delegate->onTouchesMoved(touches);
            break;
        case TouchPhase::Ended:
            h->delegate->onTouchesEnded(touches);
            break;
        case TouchPhase::Cancelled:
            h->delegate->onTouchesCancelled(touches);
            break;
        }
    }
}

} // namespace ze
