/*
 * Delivers named events to registered callbacks, synchronously and in the order they were added.
 * Registering returns a handle holding the entry's id, and resetting that handle removes the
 * entry. Posting works from a list of ids taken at the start, so a callback added meanwhile waits
 * for the next post.
 */
#include "engine/core/notification_center.h"

#include "engine/platform/trace.h"

#include <algorithm>

namespace ze {

// Drops its own registration before taking over the other's. The source is left with id 0, which
// means no registration, so resetting it later removes nothing.
NotificationObserver& NotificationObserver::operator=(NotificationObserver&& other) noexcept {
    if (this != &other) {
        reset();
        id_ = other.id_;
        other.id_ = 0;
    }
    return *this;
}

void NotificationObserver::reset() {
    if (id_ != 0) notificationCenter().remove(id_);
    id_ = 0;
}

NotificationObserver NotificationCenter::addObserver(std::string name, std::function<void()> callback) {
    const std::uint64_t id = nextId_++;
    entries_.push_back({id, std::move(name), std::move(callback)});
    return NotificationObserver(id);
}

void NotificationCenter::post(const std::string& name) {
    trace("notification", name);
    // Ids, not positions: the list may change under the callbacks.
    std::vector<std::uint64_t> due;
    for (const Entry& entry : entries_)
        if (entry.name == name) due.push_back(entry.id);
    // Each id is looked up again just before its call: if callback 1 removes entry 2, entry 2 is
    // skipped and 3 still runs.
    for (std::uint64_t id : due) {
        auto it = std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
        if (it == entries_.end()) continue;
        // A copy, so the callback may remove its own entry while it runs.
        std::function<void()> callback = it->callback;
        callback();
    }
}

std::size_t NotificationCenter::observerCount(const std::string& name) const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.name == name; }));
}

void NotificationCenter::remove(std::uint64_t id) {
    std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
}

NotificationCenter& notificationCenter() {
    static NotificationCenter center;
    return center;
}

} // namespace ze
