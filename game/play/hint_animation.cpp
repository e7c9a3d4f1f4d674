/*
 * Plays touch hints by running engine actions on two sprites, a hand and a mark. The constructor
 * parks both far off the board at zero opacity. A hint method stops its own sprite's actions, sets
 * the properties it depends on and starts new actions, so a hand hint and the mark can run side by
 * side. Delays are part of the action sequences, which means that hiding a sprite also cancels a
 * hint that has not appeared yet.
 */
#include "game/play/hint_animation.h"

#include "engine/actions/actions.h"
#include "engine/core/sprite.h"
#include "game/core/layout.h"

namespace zanthorel {

namespace {

constexpr ze::Vec2 kParked{1000000, 1000000};
constexpr ze::Vec2 kHidden{10000, 100000};
constexpr int kRoundHintZOrder = 100000;
constexpr const char* kHandPicture = "Indication_Hand.png";
constexpr const char* kMarkPicture = "Indication.png";

ze::Sprite* addHintSprite(ze::Layer& layer, const char* picture) {
    ze::Sprite* sprite = layer.addChild(ze::Sprite::create(picture));
    sprite->setScale(MeanUnit());
    sprite->setPosition(kParked);
    sprite->setOpacity(0);
    return sprite;
}

// Parks a sprite out of sight; its visible flag is left as it is.
void hide(ze::Sprite* sprite) {
    // Comes first, since a move or fade still running would overwrite the position and opacity set
    // below.
    sprite->stopAllActions();
    sprite->setPosition(kHidden);
    sprite->setOpacity(0);
}

} // namespace

HintAnimation::HintAnimation() {
    Hint_Hand = addHintSprite(*this, kHandPicture);
    Hint_Mark = addHintSprite(*this, kMarkPicture);
}

std::vector<std::string> HintAnimation::pictures() {
    return {kHandPicture, kMarkPicture};
}

void HintAnimation::OneWayHintAnimation(float delay, float x1, float y1, float x2, float y2, int repeat,
                                        int seconds) {
    const ze::Vec2 from{x1 + 50 * POSX(), y1};
    const ze::Vec2 to{x2 + 50 * POSX(), y2};
    Hint_Hand->stopAllActions();
    Hint_Hand->setRotation(0);
    Hint_Hand->setPosition(from);
    // Runs alongside the next action: this one makes the hand visible after the delay, while the
    // other raises its opacity and moves it.
    Hint_Hand->runAction(ze::sequence(ze::delay(delay), ze::show()));
    // Each round slides, hides the hand, puts it back unseen, waits 0.2 s and shows it again. With
    // 2 seconds and 3 repeats that is 3 x 2.2 = 6.6 s after the delay, and the hand ends up
    // visible at the starting point.
    Hint_Hand->runAction(
        ze::sequence(ze::delay(delay), ze::fadeTo(0, 255),
                     ze::repeat(ze::sequence(ze::moveTo(static_cast<float>(seconds), to), ze::hide(),
                                             ze::place(from), ze::delay(0.2f), ze::show()),
                                static_cast<unsigned>(repeat))));
}

void HintAnimation::TwoWayHintAnimation(float delay, float x1, float y1, float x2, float y2, int repeat,
                                        int seconds) {
    const ze::Vec2 from{x1, y1};
    const ze::Vec2 to{x2, y2};
    const float time = static_cast<float>(seconds);
    Hint_Hand->stopAllActions();
    Hint_Hand->setRotation(0);
    // A one-way slide may have been stopped while its hand was hidden, so visibility has to be
    // restored here.
    Hint_Hand->setVisible(true);
    Hint_Hand->setPosition(from);
    // A round is there and back, twice `seconds`: 2 seconds and 3 repeats take 12 s after the
    // delay. The hand then stays at `from` until another call moves or hides it.
    Hint_Hand->runAction(ze::sequence(ze::delay(delay), ze::fadeTo(0, 255),
                                      ze::repeat(ze::sequence(ze::moveTo(time, to), ze::moveTo(time, from)),
                                                 static_cast<unsigned>(repeat))));
}

void HintAnimation::BlinkHint(ze::Vec2 point) {
    Hint_Hand->stopAllActions();
    Hint_Hand->setRotation(0);
    Hint_Hand->setVisible(true);
    Hint_Hand->setPosition(point);
    Hint_Hand->setFlippedX(true);
    // One cycle lasts 2.3 s: two blinks of 0.6 s, 0.3 s between them and a rest of 0.8 s.
    Hint_Hand->runAction(
        ze::repeatForever(ze::sequence(ze::fadeIn(0.3f), ze::fadeOut(0.3f), ze::delay(0.3f), ze::fadeIn(0.3f),
                                       ze::fadeOut(0.3f), ze::delay(0.8f))));
}

void HintAnimation::BlinkHint(ze::Vec2 point, float delay) {
    // The blinking below starts at once, so zero scale is what keeps the hand unseen during the
    // delay; the zero-length scaleTo then brings it to full size in one step.
    Hint_Hand->setScale(0);
    Hint_Hand->stopAllActions();
    Hint_Hand->runAction(ze::sequence(ze::delay(delay), ze::scaleTo(0, POSX(), POSY())));
    Hint_Hand->setRotation(0);
    Hint_Hand->setVisible(true);
    Hint_Hand->setPosition(point);
    Hint_Hand->runAction(ze::repeatForever(ze::sequence(ze::fadeIn(0.2f), ze::fadeOut(0.2f), ze::fadeIn(0.2f),
                                                        ze::fadeOut(0.2f), ze::delay(0.2f))));
}

void HintAnimation::RoundHint(ze::Vec2 point, float delay) {
    const float M = MeanUnit();
    Hint_Mark->setScale(M);
    Hint_Mark->stopAllActions();
    // Lifts the mark above the hand, the other sprite of this layer.
    Hint_Mark->setZOrder(kRoundHintZOrder);
    Hint_Mark->runAction(ze::sequence(ze::delay(delay), ze::fadeTo(0.01f, 255), ze::scaleTo(0, 0.8f * M)));
    Hint_Mark->setRotation(0);
    Hint_Mark->setVisible(true);
    Hint_Mark->setPosition(point);
    // Throbs between 0.3 and 0.8 of the unit scale in 1.02 s. The loop does not wait for the
    // delay, but a mark that was hidden before keeps opacity 0 until the delay has passed.
    Hint_Mark->runAction(ze::repeatForever(ze::sequence(ze::scaleTo(0.5f, 0.3f * M), ze::delay(0.01f),
                                                        ze::scaleTo(0.5f, 0.8f * M), ze::delay(0.01f))));
}

void HintAnimation::HideHint() {
    hide(Hint_Hand);
    hide(Hint_Mark);
}

void HintAnimation::HideRoundHint() {
    hide(Hint_Mark);
}

} // namespace zanthorel
