// Touches and the ways out of the level selection: choosing a level, the page
// indicators, the back button, the picture left of the screen and the back key.

#include "engine/actions/actions.h"
#include "engine/audio/audio_engine.h"
#include "engine/core/director.h"
#include "engine/core/scene.h"
#include "engine/core/sprite.h"
#include "engine/input/menu.h"
#include "engine/input/menu_item.h"
#include "engine/input/touch.h"
#include "engine/platform/log.h"
#include "game/core/game_state.h"
#include "game/core/layout.h"
#include "game/core/navigation.h"
#include "game/effects/effects.h"
#include "game/selection/level_selection_screen.h"
#include "game/selection/scroll_layer.h"
#include "game/widgets/particle_setup.h"

#include <algorithm>

namespace zanthorel {

namespace {

constexpr float kLevelCallDelay = 0.5f;
constexpr float kHomeCallDelay = 0.4f;
constexpr float kIndicatorTouchPause = 1.0f;
constexpr float kTransitionSeconds = 0.3f;
constexpr float kBackKeyFadeSeconds = 1.0f;
constexpr const char* kButtonSound = "other button.mp3";

} // namespace

// Only the first touch of the set counts, and an empty set gives a default-constructed point. The
// result is in this layer's space.
ze::Vec2 LevelSelectionScreen::touchPoint(const ze::TouchSet& touches) const {
    return touches.empty() ? ze::Vec2() : convertTouchToNodeSpace(touches.front());
}

void LevelSelectionScreen::logPoint(ze::Vec2 point) {
    lastTouchPoint_ = point;
    ze::log("%f", static_cast<double>(point.x));
    ze::log("%f", static_cast<double>(point.y));
}

void LevelSelectionScreen::xtTouchesBegan(const ze::TouchSet& touches) {
    const ze::Vec2 point = touchPoint(touches);
    // Setting leaving_ before the timer starts means a second touch during the 0.4 s wait can
    // neither restart this branch nor choose a level on release.
    if (!leaving_ && secondBack_->getBoundingBox().containsPoint(point)) {
        leaving_ = true;
        ze::audio().playEffect(kButtonSound);
        setTouchOff();
        backMenu_->setEnabled(false);
        Effects::SimpleJelly(secondBack_, 0.1f, 0.1f);
        secondBack_->setScale(0);
        scheduleOnce(
            "home_call", [this] { home_call(); }, kHomeCallDelay);
    }
    logPoint(point);
}

void LevelSelectionScreen::xtTouchesMoved(const ze::TouchSet& touches) {
    logPoint(touchPoint(touches));
}

void LevelSelectionScreen::xtTouchesEnded(const ze::TouchSet& touches) {
    // jumpToIndicator goes first and does not look at releaseWasTap_, so even a drag that ends on
    // an indicator jumps there. Only a release that hits no indicator can choose a level.
    const ze::Vec2 point = touchPoint(touches);
    // The pager has judged this release already (pagerJudgedRelease): tap or drag.
    if (!leaving_ && !jumpToIndicator(point)) chooseLevel(point);
    logPoint(point);
}

void LevelSelectionScreen::xtDoubleTapGesture(ze::Vec2 point) {
    (void)point;
}

void LevelSelectionScreen::pagerJudgedRelease(bool tap) {
    releaseWasTap_ = tap;
}

// Called only while the row is near an anchor, so between pages Which_Page keeps its previous
// value.
void LevelSelectionScreen::pagerShowsPage(int page) {
    Which_Page = page;
}

bool LevelSelectionScreen::jumpToIndicator(ze::Vec2 point) {
    // Zero means an earlier jump has not yet been confirmed by the pager; until then no further
    // jump starts, and chooseLevel turns the release down as well.
    if (Which_Page == 0) return false;
    for (int k = 1; k <= pageCount(); ++k) {
        if (!selectedIndicator(k)->getBoundingBox().containsPoint(point)) continue;
        setTouchOff();
        scheduleOnce(
            "setTouchOn", [this] { setTouchOn(); }, kIndicatorTouchPause);
        scroll_->GoToPage(k);
        Which_Page = 0; // the pager's page check names page k on the next frame
        return true;
    }
    return false;
}

// Needs a release judged to be a tap and a page number in range. The page is remembered before the
// buttons are tested, so a tap that misses them all still records it.
void LevelSelectionScreen::chooseLevel(ze::Vec2 point) {
    if (!releaseWasTap_ || Which_Page < 1 || Which_Page > pageCount()) return;
    *style_.rememberedPage = Which_Page;
    // Buttons are children of pages that move with the row, so the point goes through world space
    // into each button's parent space before it is compared with the button's box.
    const ze::Vec2 world = convertToWorldSpace(point);
    const int first = (Which_Page - 1) * kButtonsPerPage;
    // The last page may be short: with 24 buttons, page 3 gives first = 20 and last = min(30, 24)
    // = 24, so indices 20 to 23 are tested.
    const int last = std::min(first + kButtonsPerPage, buttonCount());
    for (int i = first; i < last; ++i) {
        ze::Sprite* button = buttons_[static_cast<std::size_t>(i)];
        if (button->getBoundingBox().containsPoint(button->getParent()->convertToNodeSpace(world))) {
            choose(button);
            return;
        }
    }
}

void LevelSelectionScreen::choose(ze::Sprite* button) {
    // Blocks every other touch choice and the back button until level_call runs; the back key
    // alone still gets through.
    leaving_ = true;
    // The level travels in the button's tag, not its index: tag 507 gives level 7. It must be set
    // before level_call opens the play screen.
    Current_Level = button->getTag() - kLevelTagBase;
    namePlayScreenAhead(style_.category);
    scheduleOnce(
        "level_call", [this] { level_call(); }, kLevelCallDelay);
    // The button's position is in its page's space, while the burst needs a point in the space of
    // particles_, hence the detour through world space.
    const ze::Vec2 world = button->getParent()->convertToWorldSpace(button->getPosition());
    particles_->ResetParticle(false, particles_->convertToNodeSpace(world), 0);
    setTouchOff();
    backMenu_->setEnabled(false);
    Effects::SimpleJelly(button, 0, 0.1f);
    Effects::ShakingJelly(button, 0.5f, 0.1f);
}

// ---- Ways out

void LevelSelectionScreen::level_call() {
    ze::director().replaceScene(playScene(style_.category), ze::Transition::ProgressInOut,
                                kTransitionSeconds);
}

void LevelSelectionScreen::home_call() {
    *style_.rememberedPage = Which_Page;
    ze::director().replaceScene(categoryScene());
    setTouchOn();
}

void LevelSelectionScreen::Back_Btn(ze::MenuItem* item) {
    // A chosen level or another exit may already be waiting on its timer; this check stops the
    // button from replacing the scene a second time.
    if (leaving_) return;
    leaving_ = true;
    *style_.rememberedPage = Which_Page;
    ze::audio().playEffect(kButtonSound);
    if (isIphone5) {
        const float m = MeanUnit();
        const float x = POSX();
        const float y = POSY();
        // The steps name target scales rather than factors on the current scale, so each one
        // carries the layout units itself.
        item->runAction(ze::sequence(ze::scaleTo(0.1f, 1.2f * m), ze::scaleTo(0.1f, 0.8f * x, 1.2f * y),
                                     ze::scaleTo(0.1f, x, y), ze::scaleTo(0.1f, 0.8f * x, 1.2f * y),
                                     ze::scaleTo(0.1f, 0.8f * x, y)));
    } else {
        Effects::ShakingJelly(item, 0.1f, 0);
    }
    backMenu_->setEnabled(false);
    setTouchOff();
    ze::director().replaceScene(categoryScene(), ze::Transition::ProgressInOut, kTransitionSeconds);
}

void LevelSelectionScreen::keyBackClicked() {
    // The page is not remembered on this way out. It is taken also while a chosen level waits:
    // this screen's timers stop as its transition starts, so the level never opens.
    leaving_ = true;
    ze::audio().stopAllEffects();
    // While the fade runs, leaving_ makes xtTouchesEnded and Back_Btn ignore input.
    ze::director().replaceScene(categoryScene(), ze::Transition::Fade, kBackKeyFadeSeconds);
}

} // namespace zanthorel
