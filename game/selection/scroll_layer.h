#pragma once
// A horizontal pager: a row of page layers, one window wide, side by side.
// One finger drags the row; on release it settles on a page with a short eased
// move. It also tells the screen beneath it, through a PagerListener, what the
// last touch was (a tap or a drag, judged by that touch's own points alone;
// published as Touch_Tap too) and which page is on screen.
//
// It takes touches one by one, before the screen's multi-touch handlers, and
// never swallows them, so the screen sees every release after the pager has
// judged it.

#include "engine/core/geometry.h"
#include "engine/core/layer.h"

#include <memory>
#include <vector>

namespace zanthorel {

// What a pager tells the screen beneath it. The calls come from the pager's
// own handlers: a release is judged in its single-touch handler, which the
// touch dispatcher serves before any multi-touch layer sees that release, so
// the screen's release handler always finds the judgement of its own touch.
class PagerListener {
public:
    virtual ~PagerListener() = default;
    // After every release the pager sees: whether the last touch was a tap. A
    // release while touches are blocked leaves the previous judgement standing.
    virtual void pagerJudgedRelease(bool tap) = 0;
    // Every frame the row lies within 20 units of page `page`'s anchor.
    virtual void pagerShowsPage(int page) = 0;
};

class ScrollLayer : public ze::Layer {
public:
    // The pages in order, each placed one page width after the previous; the
    // page width is the window width less `widthOffset`. Dragging and paging
    // happen only for points inside `touchArea` (in the parent's space). The
    // listener, usually the screen that owns the pager, outlives it.
    static std::unique_ptr<ScrollLayer> create(std::vector<std::unique_ptr<ze::Layer>> pages, int widthOffset,
                                               ze::Rect touchArea, PagerListener& listener);
    ~ScrollLayer() override;

    // Eased 0.3 s moves (ease back-out); none checks n against the page count.
    void moveToPage(int n);
    void moveToNextPage();
    void moveToPreviousPage();
    // Puts page n on screen at once, ending any move still under way.
    void GoToPage(int n);
    // The intro step: a plain 0.3 s move to page n with touches blocked; they
    // come back 1.8 s after the first of a series of such calls.
    void moveToLastToFirst(int n);
    void allowTouchj();
    // Off: the row does not follow the finger, and the next release only turns dragging back on.
    void SetTouchOff(bool off);
    // Reports the page whose anchor lies within 20 units of the row (every frame).
    void Page_CHeck();

    int getPageWidth() const { return pageWidth_; }
    int getCurrentPage() const { return currentPage_; }
    int getPageCount() const { return pageCount_; }
    bool isDragEnabled() const { return dragEnabled_; }
    bool isTouchAllowed() const { return touchAllowed_; }

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(ze::Touch* touch) override;
    void onTouchMoved(ze::Touch* touch) override;
    void onTouchEnded(ze::Touch* touch) override;
    void onTouchCancelled(ze::Touch* touch) override;

private:
    ze::Vec2 pointInParent(const ze::Touch* touch) const;
    void runMove(ze::Vec2 target, bool eased);
    // Marks the driving touch as a drag (Touch_Tap 2) once a point of it leaves the tap tolerance.
    void noteStray(ze::Vec2 point);
    void settle(int releaseX, ze::Vec2 release);
    void judgeRelease(ze::Touch* touch);

    int pageWidth_ = 0;
    ze::Vec2 touchStart_;
    int touchStartX_ = 0;  // truncated, as paging measures
    bool strayed_ = false; // the driving touch went beyond the tap tolerance
    bool dragEnabled_ = false;
    ze::Rect touchArea_;
    int currentPage_ = 0;
    int pageCount_ = 0;
    bool touchAllowed_ = false;
    // The finger that drives the row. The release of any other touch (an extra
    // finger, or one that began while touches were blocked) counts as a drag.
    int drivingTouch_ = -1;
    PagerListener* listener_ = nullptr;
};

} // namespace zanthorel
