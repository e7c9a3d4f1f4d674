// The child's side of the puzzle: pick a part up, drag it 100 units above the
// finger, snap it onto its home inside a 40 x 40 square or let it fly back;
// hold the help button to peek at the whole fruit; tap the finished character.
//
// One finger owns a drag: the finger that picked a part (or holds the help
// button) alone moves, snaps or drops it. Other fingers pick nothing and
// release nothing until it is done, so a second hand on the screen cannot
// steal or drop the part.
#include "engine/actions/actions.h"
#include "engine/core/sprite.h"
#include "engine/input/touch.h"
#include "engine/platform/log.h"
#include "game/core/game_state.h"
#include "game/core/layout.h"
#include "game/effects/effects.h"
#include "game/play/play_area.h"
#include "game/play/settings_panel.h"
#include "game/widgets/particle_setup.h"
#include "skeleton/skeleton_node.h"

#include <algorithm>

namespace zanthorel {

namespace {

constexpr int kHeldZ = 10;
constexpr float kLiftAboveFinger = 100;
constexpr float kSnapHalfSide = 20; // in layout units
constexpr float kSnapSide = 40;     // in layer units

void logPoint(ze::Vec2 p) {
    ze::log("ccp(POSX*%2.0f,POSY*%2.0f)", p.x, p.y);
}

// Puts the node at z-order `z`, drawn after every sibling already there.
// setZOrder leaves the order alone when the z-order does not change, so a
// part picked a second time would stay under the parts placed since.
void bringToFront(ze::Node* node, int z) {
    node->setZOrder(z - 1);
    node->setZOrder(z);
}

} // namespace

const ze::Touch* PlayArea::actingTouch(const ze::TouchSet& touches) const {
    if (touches.empty()) return nullptr;
    if (Selected_Part == -1) return touches.front();
    auto owner = std::find_if(touches.begin(), touches.end(),
                              [this](const ze::Touch* t) { return t->getId() == holdingTouch_; });
    return owner == touches.end() ? nullptr : *owner;
}

void PlayArea::onTouchesBegan(const ze::TouchSet& touches) {
    if (Selected_Part != -1) return; // the holding finger owns the board
    const ze::Touch* touch = actingTouch(touches);
    if (!touch) return;
    Touch_Point = convertTouchToNodeSpace(touch);
    logPoint(Touch_Point);

    for (int i = 0; i < Current_Level_Part; ++i) {
        ze::Sprite* part = Fruit_Part[i];
        if (!part->getBoundingBox().containsPoint(Touch_Point) || Part_Placed[i] ||
            part->numberOfRunningActions() > 0 || Whole_Fruit->isVisible())
            continue;
        pickPart(i);
        break;
    }

    if (Help_Button->getBoundingBox().containsPoint(Touch_Point) && !isLevelComplete && Selected_Part == -1 &&
        isQusEnabled) {
        holdHelpButton();
    } else if (Fruit_Animation->getBoundingBox().containsPoint(Touch_Point) && isLevelComplete &&
               Fruit_Animation->isVisible()) {
        // Only the character on show answers: where it is about to appear, a tap does nothing.
        tapCharacter();
    }
    if (Selected_Part != -1) holdingTouch_ = touch->getId();
}

void PlayArea::pickPart(int index) {
    ze::Sprite* part = Fruit_Part[index];
    ze::audio().stopEffect(Effect_Id);
    Effect_Id = ze::audio().playEffect(style_.tapSound);
    Selected_Part = index;
    Pick_Position = part->getPosition();
    bringToFront(part, kHeldZ);
    holdAboveFinger(part);
    Setting_Panel->HideSettingPanel();
}

// The part rides above the finger, but never further than the screen's edges: near the top a
// lifted part would otherwise leave only a sliver in sight.
void PlayArea::holdAboveFinger(ze::Sprite* part) {
    part->setPosition(Touch_Point.x, Touch_Point.y + kLiftAboveFinger * POSY());
    const ze::Size screen = ze::director().getWinSize();
    const ze::Vec2 low = convertToNodeSpace({0, 0});
    const ze::Vec2 high = convertToNodeSpace({screen.width, screen.height});
    // How far a span [from, from + size] must move to lie within [low, high].
    const auto shiftInside = [](float from, float size, float low, float high) {
        if (from + size > high) return high - size - from;
        return from < low ? low - from : 0.0f;
    };
    const ze::Rect box = part->getBoundingBox();
    part->setPosition(part->getPositionX() + shiftInside(box.origin.x, box.size.width, low.x, high.x),
                      part->getPositionY() + shiftInside(box.origin.y, box.size.height, low.y, high.y));
}

void PlayArea::holdHelpButton() {
    ze::audio().stopEffect(Effect_Id);
    Effect_Id = ze::audio().playEffect("other button.mp3");
    Selected_Part = kHelpHeld;
    Whole_Fruit->setVisible(true);
    Effects::ShakingJelly_Square(Help_Button, 0.2f, 0.1f);
}

void PlayArea::onTouchesMoved(const ze::TouchSet& touches) {
    const ze::Touch* touch = actingTouch(touches);
    if (!touch) return;
    Touch_Point = convertTouchToNodeSpace(touch);
    if (Selected_Part == -1 || Selected_Part == kHelpHeld) return;

    ze::Sprite* part = Fruit_Part[Selected_Part];
    holdAboveFinger(part);
    logPoint(Touch_Point);

    const ze::Vec2 home = Part_Position[Selected_Part];
    const ze::Rect snapSquare(home.x - kSnapHalfSide * POSX(), home.y - kSnapHalfSide * POSY(), kSnapSide,
                              kSnapSide);
    if (snapSquare.containsPoint(part->getPosition())) snapPart(Selected_Part);
}

void PlayArea::snapPart(int index) {
    ze::Sprite* part = Fruit_Part[index];
    const ze::Vec2 home = Part_Position[index];
    Part_Placed[index] = true;
    ze::audio().playEffect("fruit put.mp3");
    // Turn to 720 degrees the long way: two full spins while it slides home.
    part->runAction(ze::spawn(ze::rotateBy(0.2f, 720 - part->getRotation()), ze::moveTo(0.2f, home)));
    Particles->ResetParticle(false, home, 0.3f);
    ApprisiasionSound();
    Setting_Panel->ShowSettingPanel();
    Selected_Part = -1;
    checkLevelComplete();
}

void PlayArea::onTouchesEnded(const ze::TouchSet& touches) {
    const ze::Touch* touch = actingTouch(touches);
    if (!touch) return;
    Touch_Point = convertTouchToNodeSpace(touch);
    if (Selected_Part == kHelpHeld) {
        Whole_Fruit->setVisible(false);
        Selected_Part = -1;
    } else if (Selected_Part != -1) {
        Setting_Panel->ShowSettingPanel();
        Fruit_Part[Selected_Part]->runAction(ze::easeBackInOut(ze::moveTo(0.3f, Pick_Position)));
        Selected_Part = -1;
    }
}

// A gesture the system takes away ends like a lifted finger, so a held part
// flies back instead of staying stuck in mid-air.
void PlayArea::onTouchesCancelled(const ze::TouchSet& touches) {
    onTouchesEnded(touches);
}

} // namespace zanthorel
