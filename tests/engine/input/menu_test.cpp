// Menus: press shows the selected picture, release inside activates, outside and disabled do not.
#include "engine_fixture.h"

#include "engine/core/sprite.h"
#include "engine/input/menu.h"

namespace {

// Presses, drags and releases are played on a menu with one item, checking whether its callback
// runs, which of its two pictures is visible and whether the touch passes through. Behind the menu
// lies a layer that counts the touch-began calls reaching it, while clicked_ collects the tag of
// the item on each activation. Some tests put a whole gesture into one frame; others step a frame
// in between to look at, or change, the menu while the item is held.
class MenuTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        writeSolidPng(dir_, "normal.png", 100, 50, {255, 0, 0, 255});
        writeSolidPng(dir_, "pressed.png", 100, 50, {0, 255, 0, 255});
        auto menu = ze::Menu::create();
        menu->setPosition(0, 0);
        item_ = menu->addChild(
            ze::MenuItemImage::create("normal.png", "pressed.png",
                                      [this](ze::MenuItem* sender) { clicked_.push_back(sender->getTag()); }),
            0, 1001);
        // Node positions count y up from the bottom and touches count it down from the top, hence
        // the subtraction.
        item_->setPosition(200,
                           test_support::kFixtureHeight - 200); // view (200, 200): x 150..250, y 175..225
        menu_ = layer_->addChild(std::move(menu), 110);
        struct Screen : ze::Layer {
            void onTouchesBegan(const ze::TouchSet&) override { ++touches; }
            int touches = 0;
        };
        auto* screen = layer_->addChild(std::make_unique<Screen>());
        screen->setTouchEnabled(true);
        // Points into a layer owned by layer_, so it is valid only while that child stays in the
        // tree.
        screenTouches_ = &screen->touches;
    }
    ze::Menu* menu_ = nullptr;
    ze::MenuItemImage* item_ = nullptr;
    std::vector<int> clicked_;
    int* screenTouches_ = nullptr;
};

TEST_F(MenuTest, PressShowsTheSelectedPictureAndReleaseInsideActivates) {
    ze::touchDown({210, 205});
    ze::stepFrames(1);
    EXPECT_TRUE(item_->isSelected());
    EXPECT_TRUE(item_->getSelectedImage()->isVisible());
    EXPECT_FALSE(item_->getNormalImage()->isVisible());
    // Still within x 150..250 and y 175..225, so this counts as a release inside.
    ze::touchUp({215, 205});
    ze::stepFrames(1);
    EXPECT_EQ(clicked_, (std::vector<int>{1001}));
    EXPECT_TRUE(item_->getNormalImage()->isVisible());
    EXPECT_EQ(*screenTouches_, 0); // the menu swallowed it
}

TEST_F(MenuTest, ReleaseOutsideDoesNotActivate) {
    ze::touchDown({210, 205});
    ze::touchMove({400, 400});
    ze::touchUp({400, 400});
    // A second finger repeats the gesture without the move, so the release point itself has to be
    // tested against the item.
    ze::touchDown({210, 205}, 1);
    ze::touchUp({400, 400}, 1); // no move event in between
    ze::stepFrames(1);
    EXPECT_TRUE(clicked_.empty());
    EXPECT_FALSE(item_->isSelected());
}

TEST_F(MenuTest, LeavingAndComingBackBeforeTheReleaseActivates) {
    ze::touchDown({210, 205});
    ze::touchMove({400, 400});
    // (220, 210) is inside the item again. Leaving it must only suspend the press, not drop the
    // touch.
    ze::touchMove({220, 210});
    ze::touchUp({220, 210});
    ze::stepFrames(1);
    EXPECT_EQ(clicked_, (std::vector<int>{1001}));
}

TEST_F(MenuTest, DisabledItemDisabledMenuAndInvisibleMenuTakeNoTouch) {
    const std::function<void()> states[] = {
        [this] { item_->setEnabled(false); },
        [this] { menu_->setEnabled(false); },
        [this] { menu_->setVisible(false); },
        [this] { item_->setVisible(false); },
    };
    for (const auto& disable : states) {
        // Each pass switches everything back on first, because the pass before left one thing off.
        // clicked_ is not cleared, so an activation in one pass also fails those after it.
        item_->setEnabled(true);
        item_->setVisible(true);
        menu_->setEnabled(true);
        menu_->setVisible(true);
        disable();
        *screenTouches_ = 0;
        ze::tap({210, 205});
        ze::stepFrames(1);
        EXPECT_TRUE(clicked_.empty());
        EXPECT_EQ(*screenTouches_, 1); // the touch went on to the screen
    }
}

// Another finger's choice switches the menu (or the item) off while this finger holds it.
TEST_F(MenuTest, SwitchedOffWhileHeldTheReleaseActivatesNothing) {
    const std::function<void()> states[] = {
        [this] { menu_->setEnabled(false); },
        [this] { item_->setEnabled(false); },
    };
    for (const auto& disable : states) {
        item_->setEnabled(true);
        menu_->setEnabled(true);
        ze::touchDown({210, 205});
        // This frame lets the item take hold of the touch before the switch. Without it, the press
        // itself would meet a disabled menu or item and the held case would not arise.
        ze::stepFrames(1);
        disable();
        ze::touchUp({210, 205});
        ze::stepFrames(1);
        EXPECT_TRUE(clicked_.empty());
        EXPECT_FALSE(item_->isSelected());
    }
}

TEST_F(MenuTest, TouchBesideTheItemsIsLeftToTheScreen) {
    ze::tap({600, 600});
    ze::stepFrames(1);
    EXPECT_EQ(*screenTouches_, 1);
}

TEST_F(MenuTest, RotatedItemIsHitExactly) {
    item_->setRotation(90); // now 50 wide and 100 tall around view (200, 200)
    // The turned item covers x 175..225 and y 150..250, so (240, 205) lies outside it and (205,
    // 240) inside.
    ze::tap({240, 205});
    ze::tap({205, 240});
    ze::stepFrames(1);
    EXPECT_EQ(clicked_, (std::vector<int>{1001}));
}

} // namespace
