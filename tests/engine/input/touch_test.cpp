// Touch dispatch: single-touch before multi-touch, priorities, swallowing, safety, storms.
#include "engine_fixture.h"

#include "engine/input/input_queue.h"
#include "engine/input/touch_dispatcher.h"

namespace {

// Records every handler call as "<name>:<phase>".
class Recorder : public ze::Layer {
public:
    // claim is the answer onTouchBegan gives: true keeps the touch, so its moves and its end
    // follow; false gives it up.
    Recorder(std::string name, std::vector<std::string>& calls, bool claim = true)
        : name_(std::move(name)), calls_(calls), claim_(claim) {}
    bool onTouchBegan(ze::Touch* t) override {
        calls_.push_back(name_ + ":began");
        lastLocation = t->getLocation();
        return claim_;
    }
    void onTouchMoved(ze::Touch*) override { calls_.push_back(name_ + ":moved"); }
    void onTouchEnded(ze::Touch*) override { calls_.push_back(name_ + ":ended"); }
    void onTouchesBegan(const ze::TouchSet& s) override {
        // The set's size goes into the entry, so "began1" means a batch of one touch. Moves and
        // ends are recorded without a size.
        calls_.push_back(name_ + ":began" + std::to_string(s.size()));
        lastLocation = s.front()->getLocation();
    }
    void onTouchesMoved(const ze::TouchSet&) override { calls_.push_back(name_ + ":moved"); }
    void onTouchesEnded(const ze::TouchSet&) override { calls_.push_back(name_ + ":ended"); }
    // Where the latest touch began, in GL coordinates; moves and ends leave it unchanged.
    ze::Vec2 lastLocation;

private:
    std::string name_;
    std::vector<std::string>& calls_;
    bool claim_;
};

// All recorders here write to one calls_, so the order of its entries is the order of dispatch
// across layers, which is what the tests compare.
class TouchTest : public EngineTest {
protected:
    // Leaves the touch mode at its default, under which the layer gets whole touch sets through
    // the onTouches methods.
    Recorder* addMulti(const std::string& name) {
        auto* r = layer_->addChild(std::make_unique<Recorder>(name, calls_));
        r->setTouchEnabled(true);
        return r;
    }
    // Mode, priority and swallowing are set before touches are enabled, so the handler is never
    // enabled with default settings. The layer owns the recorder; the returned pointer is
    // borrowed.
    Recorder* addSingle(const std::string& name, int priority, bool swallows, bool claim = true) {
        auto* r = layer_->addChild(std::make_unique<Recorder>(name, calls_, claim));
        r->setTouchMode(ze::TouchMode::OneByOne);
        r->setTouchPriority(priority);
        r->setSwallowsTouches(swallows);
        r->setTouchEnabled(true);
        return r;
    }
    std::vector<std::string> calls_;
};

TEST_F(TouchTest, SingleTouchHandlersAreServedBeforeMultiTouchHandlers) {
    // The multi-touch layer is added first on purpose: the expected order must come from the mode,
    // not from the order of adding.
    addMulti("screen");
    addSingle("pager", 0, false);
    ze::touchDown({100, 100});
    ze::touchMove({120, 100});
    ze::touchUp({130, 100});
    ze::stepFrames(1);
    // The three events share a frame but are not merged by handler: each one goes to the pager and
    // then the screen before the next starts.
    EXPECT_EQ(calls_, (std::vector<std::string>{"pager:began", "screen:began1", "pager:moved", "screen:moved",
                                                "pager:ended", "screen:ended"}));
}

TEST_F(TouchTest, ASwallowingHandlerHidesTheTouchesItClaims) {
    addMulti("screen");
    // At -128 the menu is asked before the pager at 0. Having claimed and swallowed the touch, it
    // hides the end as well as the beginning from both others.
    addSingle("menu", -128, true);
    addSingle("pager", 0, false);
    ze::tap({10, 10});
    ze::stepFrames(1);
    EXPECT_EQ(calls_, (std::vector<std::string>{"menu:began", "menu:ended"}));
}

TEST_F(TouchTest, AHandlerThatDoesNotClaimGetsNothingMoreOfThatTouch) {
    addMulti("screen");
    // Swallowing is on but the claim is refused, so the screen still gets the touch and the menu
    // hears no end.
    addSingle("menu", -128, true, false);
    ze::tap({10, 10});
    ze::stepFrames(1);
    EXPECT_EQ(calls_, (std::vector<std::string>{"menu:began", "screen:began1", "screen:ended"}));
}

TEST_F(TouchTest, LowerPriorityValuesFirstAndTheLatestOfEqualPriorities) {
    addSingle("first0", 0, false);
    addSingle("second0", 0, false);
    addSingle("minus5", -5, false);
    ze::touchDown({10, 10});
    ze::stepFrames(1);
    // minus5 was added last but has the lowest value. Of the two at 0, second0 was added later and
    // so goes first. None swallows, so all three are called.
    EXPECT_EQ(calls_, (std::vector<std::string>{"minus5:began", "second0:began", "first0:began"}));
}

TEST_F(TouchTest, UnregisteringAnotherHandlerDuringAnEventIsSafe) {
    Recorder* victim = nullptr;
    struct Remover : Recorder {
        using Recorder::Recorder;
        bool onTouchBegan(ze::Touch* t) override {
            // Runs in the middle of dispatch, when the victim is next in line for this same touch.
            // The dispatcher must neither call it nor trip over the changed list.
            ze::director().touchDispatcher().removeDelegate(other);
            return Recorder::onTouchBegan(t);
        }
        Recorder* other = nullptr;
    };
    auto* remover = layer_->addChild(std::make_unique<Remover>("remover", calls_));
    remover->setTouchMode(ze::TouchMode::OneByOne);
    remover->setSwallowsTouches(false);
    // -1 puts the remover ahead of the victim at 0; the other way round, the victim would already
    // have had its began.
    remover->setTouchPriority(-1);
    remover->setTouchEnabled(true);
    victim = addSingle("victim", 0, false);
    remover->other = victim;
    ze::tap({10, 10});
    ze::stepFrames(1);
    EXPECT_EQ(calls_, (std::vector<std::string>{"remover:began", "remover:ended"}));
}

TEST_F(TouchTest, TouchLocationIsInGlCoordinates) {
    auto* screen = addMulti("screen");
    ze::touchDown({512, 0}); // the window's top row
    ze::stepFrames(1);
    // A view y of 0 is the full height in GL coordinates, where y counts up from the bottom.
    EXPECT_EQ(screen->lastLocation, ze::Vec2(512, test_support::kFixtureHeight));
}

TEST_F(TouchTest, AStormOfFingersIsCappedWithOneLogLine) {
    addMulti("screen");
    for (int id = 0; id < 15; ++id)
        ze::touchDown({10, 10}, id);
    ze::stepFrames(1);
    // Each finger arrives as a set of one, so counting "began1" entries counts the fingers
    // accepted. The loop's 15 must stay above kMaxTouches for the cap to be reached.
    EXPECT_EQ(std::count(calls_.begin(), calls_.end(), "screen:began1"), ze::TouchDispatcher::kMaxTouches);
    EXPECT_EQ(
        std::count_if(logLines_.begin(), logLines_.end(),
                      [](const std::string& l) { return l.find("touches at once") != std::string::npos; }),
        1);
    // All 15 fingers are lifted, including those over the cap, yet only the accepted ones may
    // produce an end.
    for (int id = 0; id < 15; ++id)
        ze::touchUp({10, 10}, id);
    ze::stepFrames(1);
    EXPECT_EQ(std::count(calls_.begin(), calls_.end(), "screen:ended"), ze::TouchDispatcher::kMaxTouches);
}

TEST_F(TouchTest, MovesAndEndsOfUnknownFingersAreIgnored) {
    addMulti("screen");
    // Finger 7 was never pressed, so there is no touch for its move or release to belong to.
    ze::touchMove({10, 10}, 7);
    ze::touchUp({10, 10}, 7);
    ze::stepFrames(1);
    EXPECT_TRUE(calls_.empty());
}

} // namespace
