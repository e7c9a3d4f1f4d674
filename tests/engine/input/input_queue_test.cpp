// Host input: SDL events become touches and the back key, each finger counted once.
#include "engine_fixture.h"

#include "engine/input/input_queue.h"

#include <SDL_events.h>

namespace {

// Simulated SDL events and direct queue calls go into the engine's input, and what a listening
// layer hears is compared with an exact list of strings. The fixture hangs one layer with touches
// and keypad enabled under layer_, and it writes into the fixture's calls_. Input reaches that
// layer during ze::stepFrames, so the tests queue first, step one frame and then compare.
class Recorder : public ze::Layer {
public:
    explicit Recorder(std::vector<std::string>& calls) : calls_(calls) {
        setTouchEnabled(true);
        setKeypadEnabled(true);
    }
    void onTouchesBegan(const ze::TouchSet& s) override { note("began", s); }
    void onTouchesMoved(const ze::TouchSet& s) override { note("moved", s); }
    void onTouchesEnded(const ze::TouchSet& s) override { note("ended", s); }
    void keyBackClicked() override { calls_.push_back("back"); }

private:
    void note(const char* phase, const ze::TouchSet& s) {
        // View coordinates count y down from the window's top, as SDL does. The entry describes
        // the first touch of the set, so a batch of several would still add one line.
        ze::Vec2 p = s.front()->getLocationInView();
        calls_.push_back(std::string(phase) + " " + std::to_string(s.front()->getId()) + " " +
                         std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y)));
    }
    // Borrowed from the fixture, so two recorders in one test append to the same list in the order
    // they are called.
    std::vector<std::string>& calls_;
};

SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// x and y are fractions of the window, not pixels. The default finger id 5 is deliberately not the
// id that the layer is expected to see.
SDL_Event finger(Uint32 type, float x, float y, SDL_TouchID device = 1, SDL_FingerID id = 5) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event key(SDL_Keycode sym) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    return e;
}

class InputQueueTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        layer_->addChild(std::make_unique<Recorder>(calls_));
    }
    std::vector<std::string> calls_;
};

TEST_F(InputQueueTest, MouseIsFingerZeroAndTouchFingersAreRealTouches) {
    ze::handleSdlEvent(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 200));
    ze::handleSdlEvent(mouseButton(SDL_MOUSEBUTTONUP, 110, 200));
    ze::handleSdlEvent(finger(SDL_FINGERDOWN, 0.5f, 0.25f));
    ze::handleSdlEvent(finger(SDL_FINGERUP, 0.5f, 0.5f));
    ze::stepFrames(1);
    // A finger comes as a fraction of the frame and is reported in window pixels.
    const std::string halfWidth = std::to_string(test_support::kFixtureWidth / 2);
    const std::string quarterHeight = std::to_string(test_support::kFixtureHeight / 4);
    const std::string halfHeight = std::to_string(test_support::kFixtureHeight / 2);
    // The mouse is touch 0 and SDL's finger 5 becomes touch 1. All four events arrive in one frame
    // and still come out singly and in order.
    EXPECT_EQ(calls_, (std::vector<std::string>{"began 0 100,200", "ended 0 110,200",
                                                "began 1 " + halfWidth + "," + quarterHeight,
                                                "ended 1 " + halfWidth + "," + halfHeight}));
}

TEST_F(InputQueueTest, EventsSdlMadeUpFromTheOtherDeviceAreSkipped) {
    // SDL_TOUCH_MOUSEID marks a mouse event that SDL made from a touch, and SDL_MOUSE_TOUCHID the
    // reverse. Accepting either would count one press twice.
    EXPECT_FALSE(ze::handleSdlEvent(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 200, SDL_TOUCH_MOUSEID)));
    EXPECT_FALSE(ze::handleSdlEvent(finger(SDL_FINGERDOWN, 0.5f, 0.5f, SDL_MOUSE_TOUCHID)));
    ze::stepFrames(1);
    EXPECT_TRUE(calls_.empty());
}

TEST_F(InputQueueTest, EscapeBackspaceAndAcBackAreTheBackKey) {
    // The letter is the counterexample: four keys go in and three back calls come out.
    for (SDL_Keycode sym : {SDLK_ESCAPE, SDLK_BACKSPACE, SDLK_AC_BACK, SDLK_a})
        ze::handleSdlEvent(key(sym));
    ze::stepFrames(1);
    EXPECT_EQ(calls_, (std::vector<std::string>{"back", "back", "back"}));
}

TEST_F(InputQueueTest, BackKeyReachesOnlyKeypadEnabledLayersOnStage) {
    auto* other = layer_->addChild(std::make_unique<Recorder>(calls_));
    // The fixture's own recorder stays enabled and shares the list, so serving this one too would
    // show as a second "back".
    other->setKeypadEnabled(false);
    ze::queueBackKey();
    ze::stepFrames(1);
    EXPECT_EQ(calls_, (std::vector<std::string>{"back"}));
}

TEST_F(InputQueueTest, InputWaitsForTheNextFrame) {
    ze::queueTouchBegan(3, {10, 20});
    EXPECT_TRUE(calls_.empty());
    ze::stepFrames(1);
    EXPECT_EQ(calls_, (std::vector<std::string>{"began 3 10,20"}));
}

} // namespace
