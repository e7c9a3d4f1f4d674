#include "game/selection/scroll_layer.h"

#include "engine/actions/actions.h"
#include "engine/core/director.h"
#include "engine/input/touch.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/platform/log.h"
#include "game/core/game_state.h"

#include <cmath>

namespace zanthorel {

namespace {

constexpr float kMoveSeconds = 0.3f;
constexpr float kIntroBlockSeconds = 1.8f;
// A touch that never strays further than this from where it began, on either axis, is a tap:
// a small child's finger wobbles by a few units, while a drag that turns a page goes 147.
constexpr float kTapTolerance = 12;
constexpr int kPageFraction = 7;   // a release beyond page width / 7 turns the page
constexpr float kAnchorSlack = 20; // the row counts as on a page this close to its anchor
constexpr int kMaxCheckedPages = 10;

int truncated(float x) {
    return static_cast<int>(x);
}

} // namespace

std::unique_ptr<ScrollLayer> ScrollLayer::create(std::vector<std::unique_ptr<ze::Layer>> pages,
                                                 int widthOffset, ze::Rect touchArea,
                                                 PagerListener& listener) {
    auto layer = std::make_unique<ScrollLayer>();
    layer->listener_ = &listener;
    layer->touchAllowed_ = true;
    layer->currentPage_ = 1;
    s = ze::director().getWinSize();
    layer->touchArea_ = touchArea;
    layer->pageWidth_ = truncated(s.width - static_cast<float>(widthOffset));
    layer->pageCount_ = static_cast<int>(pages.size());
    for (std::size_t i = 0; i < pages.size(); ++i) {
        pages[i]->setAnchorPoint({0, 0});
        pages[i]->setPosition(static_cast<float>(static_cast<int>(i) * layer->pageWidth_), 0);
        layer->addChild(std::move(pages[i]));
    }
    layer->dragEnabled_ = true;
    return layer;
}

ScrollLayer::~ScrollLayer() = default;

void ScrollLayer::onEnter() {
    ze::Layer::onEnter();
    schedule("Page_CHeck", [this] { Page_CHeck(); });
    ze::director().touchDispatcher().addTargetedDelegate(this, 0, false);
}

void ScrollLayer::onExit() {
    ze::director().touchDispatcher().removeDelegate(this);
    drivingTouch_ = -1;
    ze::Layer::onExit();
}

// ---- Moves

void ScrollLayer::runMove(ze::Vec2 target, bool eased) {
    ze::IntervalActionPtr move = ze::moveTo(kMoveSeconds, target);
    runAction(eased ? ze::easeBackOut(std::move(move)) : std::move(move));
}

void ScrollLayer::moveToPage(int n) {
    runMove({static_cast<float>((1 - n) * pageWidth_), 0}, true);
    currentPage_ = n;
}

void ScrollLayer::moveToNextPage() {
    runMove({static_cast<float>(-currentPage_ * pageWidth_), 0}, true);
    currentPage_ += 1;
}

void ScrollLayer::moveToPreviousPage() {
    runMove({static_cast<float>((2 - currentPage_) * pageWidth_), 0}, true);
    currentPage_ -= 1;
}

void ScrollLayer::GoToPage(int n) {
    // A settle move started by the same release would otherwise pull the row back.
    stopAllActions();
    setPosition(static_cast<float>((1 - n) * pageWidth_), 0);
    currentPage_ = n;
}

void ScrollLayer::moveToLastToFirst(int n) {
    touchAllowed_ = false;
    runMove({static_cast<float>((1 - n) * pageWidth_), 0}, false);
    currentPage_ = n;
    // A re-allow still pending keeps its time: the engine changes only the
    // interval of a pending one-shot timer.
    scheduleOnce(
        "allowTouchj", [this] { allowTouchj(); }, kIntroBlockSeconds);
}

void ScrollLayer::allowTouchj() {
    touchAllowed_ = true;
}

void ScrollLayer::SetTouchOff(bool off) {
    dragEnabled_ = !off;
}

void ScrollLayer::Page_CHeck() {
    const float x = getPositionX();
    for (int k = 1; k <= pageCount_ && k <= kMaxCheckedPages; ++k) {
        const float anchor = static_cast<float>(-(k - 1) * pageWidth_);
        if (std::abs(x - anchor) <= kAnchorSlack) {
            listener_->pagerShowsPage(k);
            return;
        }
    }
}

// ---- Touches

ze::Vec2 ScrollLayer::pointInParent(const ze::Touch* touch) const {
    const ze::Node* parent = getParent();
    return parent ? parent->convertTouchToNodeSpace(touch) : touch->getLocation();
}

bool ScrollLayer::onTouchBegan(ze::Touch* touch) {
    // Only a touch that begins while touches are allowed, with no other finger
    // driving, drives the row. Every touch is claimed, so that the release of
    // one that does not drive can still be told to be no tap.
    if (drivingTouch_ < 0 && touchAllowed_) {
        drivingTouch_ = touch->getId();
        touchStart_ = pointInParent(touch);
        touchStartX_ = truncated(touchStart_.x);
        strayed_ = false;
    }
    return true;
}

void ScrollLayer::onTouchMoved(ze::Touch* touch) {
    if (!touchAllowed_ || touch->getId() != drivingTouch_) return;
    const ze::Vec2 point = pointInParent(touch);
    noteStray(point);
    if (dragEnabled_ && touchArea_.containsPoint(point)) {
        ze::log("dont touch");
        setPosition(static_cast<float>((1 - currentPage_) * pageWidth_) +
                        (point.x - static_cast<float>(touchStartX_)),
                    0);
    }
}

void ScrollLayer::noteStray(ze::Vec2 point) {
    if (std::abs(point.x - touchStart_.x) > kTapTolerance ||
        std::abs(point.y - touchStart_.y) > kTapTolerance) {
        strayed_ = true;
        Touch_Tap = 2;
    }
}

void ScrollLayer::settle(int releaseX, ze::Vec2 release) {
    if (touchArea_.containsPoint(release)) {
        const int d = releaseX - touchStartX_;
        const int turn = pageWidth_ / kPageFraction;
        if (d < -turn && currentPage_ < pageCount_) {
            moveToNextPage();
        } else if (d > turn && currentPage_ > 1) {
            moveToPreviousPage();
        } else {
            moveToPage(currentPage_);
        }
    } else {
        moveToPage(currentPage_);
    }
}

void ScrollLayer::onTouchEnded(ze::Touch* touch) {
    judgeRelease(touch);
    // The judgement stands until the next one, across pagers too: Touch_Tap keeps it.
    listener_->pagerJudgedRelease(Touch_Tap == 1);
}

void ScrollLayer::judgeRelease(ze::Touch* touch) {
    if (touch->getId() != drivingTouch_) {
        // An extra finger, or a touch that began while an intro move blocked
        // touches: never a tap on a level button.
        if (touchAllowed_) Touch_Tap = 2;
        return;
    }
    drivingTouch_ = -1;
    if (!touchAllowed_) return;
    const ze::Vec2 release = pointInParent(touch);
    const int releaseX = truncated(release.x);
    noteStray(release);
    if (!strayed_) Touch_Tap = 1;
    if (!dragEnabled_) {
        dragEnabled_ = true;
        return;
    }
    settle(releaseX, release);
    dragEnabled_ = true;
}

void ScrollLayer::onTouchCancelled(ze::Touch* touch) {
    // Nothing is paged; the row stays where the finger left it until a later release.
    if (touch->getId() == drivingTouch_) drivingTouch_ = -1;
}

} // namespace zanthorel
