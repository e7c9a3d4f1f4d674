// Named notifications: who is called, in which order, and removal while a post runs.
#include "engine/core/notification_center.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each handle is kept in a variable because dropping it would remove its observer before the post.
TEST(NotificationTest, PostCallsObserversOfThatNameOnlyInTheOrderAdded) {
    std::vector<std::string> calls;
    auto first = ze::notificationCenter().addObserver("ping", [&] { calls.push_back("first"); });
    auto other = ze::notificationCenter().addObserver("pong", [&] { calls.push_back("other"); });
    auto second = ze::notificationCenter().addObserver("ping", [&] { calls.push_back("second"); });

    ze::notificationCenter().post("ping");
    ze::notificationCenter().post("nobody listens");
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(ze::notificationCenter().observerCount("ping"), 2u);
}

// The observers add 1, 10 and 100, so the total shows which of them ran.
TEST(NotificationTest, TheHandleRemovesItsObserverWhenDestroyedResetOrMovedOnto) {
    int calls = 0;
    {
        auto scoped = ze::notificationCenter().addObserver("ping", [&] { ++calls; });
        ze::notificationCenter().post("ping");
    }
    ze::notificationCenter().post("ping");
    EXPECT_EQ(calls, 1);

    auto moved = ze::notificationCenter().addObserver("ping", [&] { calls += 10; });
    ze::NotificationObserver kept = std::move(moved);
    // Moving hands the registration over: the source goes inactive, yet the observer still runs
    // and takes the total from 1 to 11.
    EXPECT_FALSE(moved.isActive());
    ze::notificationCenter().post("ping");
    EXPECT_EQ(calls, 11);

    // Assigning onto a live handle first gives up the one it held, so the count stays at 1 and the
    // +10 observer is gone.
    kept = ze::notificationCenter().addObserver("ping", [&] { calls += 100; });
    EXPECT_EQ(ze::notificationCenter().observerCount("ping"), 1u);
    kept.reset();
    ze::notificationCenter().post("ping");
    EXPECT_EQ(calls, 11);
    EXPECT_EQ(ze::notificationCenter().observerCount("ping"), 0u);
}

// The first post records only "self"; by the second, the added observer is the only one left.
TEST(NotificationTest, ObserversMayRemoveThemselvesOthersOrAddNewOnesDuringAPost) {
    std::vector<std::string> calls;
    // Declared ahead of the callbacks, which capture these handles by reference and change them
    // while running.
    ze::NotificationObserver self, victim, added;
    self = ze::notificationCenter().addObserver("ping", [&] {
        calls.push_back("self");
        // The lambda goes on using its captures below, so the centre must keep the callable alive
        // until it returns, even with its entry removed.
        self.reset();   // its own entry goes while it runs
        victim.reset(); // a later one never gets its turn
        added = ze::notificationCenter().addObserver("ping", [&] { calls.push_back("added"); });
    });
    victim = ze::notificationCenter().addObserver("ping", [&] { calls.push_back("victim"); });

    ze::notificationCenter().post("ping"); // the observer added meanwhile waits for the next post
    ze::notificationCenter().post("ping");
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "added"}));
}

} // namespace
