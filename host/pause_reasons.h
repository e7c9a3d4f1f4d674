// Why the game is paused. The app goes to the background when the first reason appears and comes
// back when the last one is gone, so a window that is both hidden and minimised resumes only
// when it is visible and restored again.
#pragma once

#include <set>

namespace zanthorel::host {

enum class PauseReason { Hidden, Minimized, Background };

class PauseReasons {
public:
    // True when this made the set non-empty: the app enters the background now.
    bool add(PauseReason reason) {
        bool wasEmpty = reasons_.empty();
        reasons_.insert(reason);
        return wasEmpty;
    }
    // True when this emptied the set: the app returns to the foreground now.
    bool remove(PauseReason reason) { return reasons_.erase(reason) > 0 && reasons_.empty(); }
    bool paused() const { return !reasons_.empty(); }

private:
    std::set<PauseReason> reasons_;
};

} // namespace zanthorel::host
