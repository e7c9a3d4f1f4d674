// The pager alone on a stage: paging, the tap decision, the touch area, the
// intro block and the page check.

#include "engine/core/engine.h"
#include "game/core/game_state.h"
#include "game/selection/scroll_layer.h"
#include "selection_fixture.h"

#include <vector>

using game_test::fingerDown;
using game_test::fingerMove;
using game_test::fingerUp;
using game_test::kDesignSize;
using game_test::stroke;
using zanthorel::ScrollLayer;
using zanthorel::Touch_Tap;

namespace {

constexpr float kY = 300;

float anchorOf(int page) {
    return -(page - 1) * kDesignSize.width; // a page is as wide as the design area
}

// What the pager reports, as its screen hears it.
struct HeardFromPager : zanthorel::PagerListener {
    int page = 0; // the last page reported
    int releases = 0;
    bool tap = false; // the last release's judgement
    void pagerJudgedRelease(bool wasTap) override {
        tap = wasTap;
        ++releases;
    }
    void pagerShowsPage(int shown) override { page = shown; }
};

class ScrollLayerTest : public game_test::StageTest {
protected:
    ScrollLayer* makePager(ze::Rect touchArea = {0, 0, kDesignSize.width, kDesignSize.height}) {
        std::vector<std::unique_ptr<ze::Layer>> pages;
        for (int k = 0; k < 5; ++k)
            pages.push_back(ze::Layer::create());
        pager_ = stage_->addChild(ScrollLayer::create(std::move(pages), 0, touchArea, heard_));
        ze::stepFrames(1);
        return pager_;
    }
    void showPage(int page) {
        pager_->GoToPage(page);
        ze::stepFrames(1);
    }
    void settle() { stepFor(0.5); }
    void expectOnPage(int page) {
        EXPECT_EQ(pager_->getCurrentPage(), page);
        EXPECT_FLOAT_EQ(pager_->getPositionX(), anchorOf(page));
        EXPECT_EQ(heard_.page, page);
    }

    HeardFromPager heard_;
    ScrollLayer* pager_ = nullptr;
};

TEST_F(ScrollLayerTest, PagesPastASeventhOfThePageWidthAndNotBeyondTheEnds) {
    struct Case {
        int from;
        float dx; // release minus start
        int to;
    };
    const Case cases[] = {
        {2, -147, 3}, {2, -146, 2}, {2, 147, 1}, {2, 146, 2}, {5, -600, 5}, {1, 600, 1}, {3, 0, 3},
    };
    ScrollLayer* pager = makePager();
    EXPECT_EQ(pager->getPageWidth(), kDesignSize.width);
    EXPECT_EQ(zanthorel::s.width, kDesignSize.width);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.from << ", release " << c.dx);
        showPage(c.from);
        const float startX = c.dx < 0 ? 900 : 100;
        stroke({{startX, kY}, {startX + c.dx / 2, kY}, {startX + c.dx, kY}});
        settle();
        expectOnPage(c.to);
    }
}

TEST_F(ScrollLayerTest, TheRowFollowsTheFingerInsideTheTouchAreaOnly) {
    makePager({0, 0, kDesignSize.width, 600});
    showPage(2);
    fingerDown({600, kY});
    fingerMove({300, kY});
    EXPECT_FLOAT_EQ(pager_->getPositionX(), anchorOf(2) - 300);
    fingerMove({200, 700}); // outside: the row stays where it was
    EXPECT_FLOAT_EQ(pager_->getPositionX(), anchorOf(2) - 300);
    fingerUp({200, 700}); // 400 to the left, but outside the area: back to page 2
    settle();
    expectOnPage(2);
}

TEST_F(ScrollLayerTest, ATouchThatStaysWithinTwelveUnitsOfItsStartIsATap) {
    // Judged by the touch's own points only: what an earlier touch did does not count.
    struct Case {
        const char* what;
        std::vector<ze::Vec2> earlier; // a stroke before this touch: from, to
        std::vector<ze::Vec2> moves;   // this touch, from (500, kY) on
        ze::Vec2 up;
        int touchTap;
    };
    const ze::Vec2 start{500, kY};
    const Case cases[] = {
        {"no move", {}, {}, start, 1},
        {"no move, an earlier drag ended at the same x", {{300, kY}, {500, kY}}, {}, start, 1},
        {"a drag that ended back at its start x", {}, {{600, kY}}, start, 2},
        {"wobbles 3 up", {}, {{500, kY + 3}}, {500, kY + 3}, 1},
        {"wobbles 8 down and back", {}, {{500, kY - 8}}, start, 1},
        {"wobbles 5 sideways", {}, {{505, kY}, {497, kY}}, {503, kY}, 1},
        {"12 right and 12 up: the tolerance", {}, {start + ze::Vec2(12, 12)}, start + ze::Vec2(12, 12), 1},
        {"13 left", {}, {{487, kY}}, {490, kY}, 2},
        {"13 up", {}, {{500, kY + 13}}, {500, kY + 13}, 2},
        {"no move, released 13 away", {}, {}, {500, kY - 13}, 2},
    };
    makePager();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.earlier.empty()) {
            fingerDown(c.earlier.front());
            fingerMove(c.earlier.back());
            fingerUp(c.earlier.back());
            settle();
        }
        Touch_Tap = 0;
        fingerDown(start);
        for (ze::Vec2 point : c.moves)
            fingerMove(point);
        const int releases = heard_.releases;
        fingerUp(c.up);
        EXPECT_EQ(Touch_Tap, c.touchTap);
        EXPECT_EQ(heard_.releases, releases + 1);
        EXPECT_EQ(heard_.tap, c.touchTap == 1);
        settle();
    }
}

TEST_F(ScrollLayerTest, AfterSetTouchOffTheFirstReleaseOnlyTurnsDraggingBackOn) {
    makePager();
    showPage(2);
    pager_->SetTouchOff(true);
    fingerDown({800, kY});
    fingerMove({400, kY});
    EXPECT_FLOAT_EQ(pager_->getPositionX(), anchorOf(2));
    EXPECT_EQ(Touch_Tap, 2);
    fingerUp({400, kY});
    settle();
    expectOnPage(2);
    EXPECT_TRUE(pager_->isDragEnabled());
    stroke({{800, kY}, {400, kY}});
    settle();
    expectOnPage(3);
}

TEST_F(ScrollLayerTest, GoToPageIsImmediateAndEndsAMoveUnderWay) {
    makePager();
    heard_.page = 1;
    pager_->GoToPage(3);
    EXPECT_FLOAT_EQ(pager_->getPositionX(), -2048);
    EXPECT_EQ(heard_.page, 1);
    ze::stepFrames(1);
    EXPECT_EQ(heard_.page, 3);

    // A tap starts a settle move back onto page 3; a jump right after it must stay.
    stroke({{500, kY}});
    pager_->GoToPage(5);
    settle();
    expectOnPage(5);
}

TEST_F(ScrollLayerTest, PageCheckNamesThePageWithinTwentyUnitsOfTheRow) {
    struct Case {
        float x;
        int page; // 0: between pages, nothing is reported
    };
    const Case cases[] = {{0, 1},     {20, 1},    {-20, 1},   {-21, 0},   {21, 0},
                          {-1004, 2}, {-1003, 0}, {-1044, 2}, {-4096, 5}, {-5120, 0}};
    makePager();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x);
        heard_.page = 9;
        pager_->setPosition(c.x, 0);
        ze::stepFrames(1);
        EXPECT_EQ(heard_.page, c.page == 0 ? 9 : c.page);
    }
}

TEST_F(ScrollLayerTest, IntroMovesBlockTouchesUntilTheFirstReAllow) {
    makePager();
    showPage(5);
    const double start = now();
    const auto at = [&](double t) { stepFor(start + t - now()); };

    pager_->moveToLastToFirst(5);
    at(0.5);
    pager_->moveToLastToFirst(4);
    at(0.8);
    EXPECT_FLOAT_EQ(pager_->getPositionX(), anchorOf(4)); // a plain 0.3 s move

    // Blocked: no drag, no paging, no tap decision.
    Touch_Tap = 1;
    stroke({{800, kY}, {200, kY}});
    at(1.0);
    pager_->moveToLastToFirst(3);
    at(1.75);
    EXPECT_FALSE(pager_->isTouchAllowed());
    EXPECT_EQ(Touch_Tap, 1);
    EXPECT_TRUE(heard_.tap); // the judgement before the block stands
    EXPECT_EQ(pager_->getCurrentPage(), 3);
    EXPECT_FLOAT_EQ(pager_->getPositionX(), anchorOf(3));

    fingerDown({800, kY}); // still blocked when it begins: this touch never drives the row
    at(1.82);
    EXPECT_TRUE(pager_->isTouchAllowed()); // 1.8 s after the first call, not the last
    fingerMove({200, kY});
    fingerUp({200, kY});
    EXPECT_EQ(Touch_Tap, 2);
    settle();
    expectOnPage(3);

    pager_->moveToLastToFirst(2); // the next call blocks again for 1.8 s
    const double second = now();
    stepFor(1.75);
    EXPECT_FALSE(pager_->isTouchAllowed());
    stepFor(second + 1.82 - now());
    EXPECT_TRUE(pager_->isTouchAllowed());
    stroke({{800, kY}, {400, kY}});
    settle();
    expectOnPage(3);
}

TEST_F(ScrollLayerTest, ExtraFingersNeitherDragNorCountAsATap) {
    makePager();
    showPage(2);
    fingerDown({800, kY}, 0);
    fingerDown({500, kY}, 1);
    fingerMove({100, kY}, 1);
    EXPECT_FLOAT_EQ(pager_->getPositionX(), anchorOf(2));
    Touch_Tap = 1;
    fingerUp({500, kY}, 1);
    EXPECT_EQ(Touch_Tap, 2);
    EXPECT_FALSE(heard_.tap);
    fingerMove({500, kY}, 0);
    EXPECT_FLOAT_EQ(pager_->getPositionX(), anchorOf(2) - 300);
    fingerUp({500, kY}, 0);
    settle();
    expectOnPage(3);
}

} // namespace
