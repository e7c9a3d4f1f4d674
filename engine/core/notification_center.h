#pragma once
// Named notifications: anyone may post a name, observers of that name are called in the order
// they were added. Main thread only (like the rest of the engine); nothing is locked.
//
//   ze::NotificationObserver seen = ze::notificationCenter().addObserver(
//       ze::kEventComeToForeground, [this] { refreshPictures(); });
//   ze::notificationCenter().post(ze::kEventComeToForeground);
//
// The returned handle removes its observer when it is destroyed, so an observer never
// outlives the object it calls into.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace ze {

// Posted by the host when the drawing surface was re-created and the graphics state reloaded.
inline constexpr const char* kEventComeToForeground = "event_come_to_foreground";

class NotificationCenter;

// Owns one observer; moving transfers it, destroying or reset() removes it.
class NotificationObserver {
public:
    NotificationObserver() = default;
    ~NotificationObserver() { reset(); }
    NotificationObserver(NotificationObserver&& other) noexcept : id_(other.id_) { other.id_ = 0; }
    NotificationObserver& operator=(NotificationObserver&& other) noexcept;
    NotificationObserver(const NotificationObserver&) = delete;
    NotificationObserver& operator=(const NotificationObserver&) = delete;

    void reset();
    bool isActive() const { return id_ != 0; }

private:
    friend class NotificationCenter;
    explicit NotificationObserver(std::uint64_t id) : id_(id) {}
    std::uint64_t id_ = 0;
};

class NotificationCenter {
public:
    [[nodiscard]] NotificationObserver addObserver(std::string name, std::function<void()> callback);
    // Calls every observer of `name` that exists when the post starts and is still there when
    // its turn comes: observers may add or remove observers (themselves included) while called.
    // Each post is traced as `notification <name>`.
    void post(const std::string& name);
    std::size_t observerCount(const std::string& name) const;

private:
    friend class NotificationObserver;
    void remove(std::uint64_t id);

    struct Entry {
        std::uint64_t id;
        std::string name;
        std::function<void()> callback;
    };
    std::vector<Entry> entries_;
    std::uint64_t nextId_ = 1;
};

NotificationCenter& notificationCenter();

} // namespace ze
