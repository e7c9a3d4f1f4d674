/*
 * Builds each animation from small timed steps and hands it to the node as one action. Most public
 * recipes only pick the end scales and pass them to a shared helper, which fixes the order of the
 * steps. The roles of a and b differ: b is a delay in the bouncing recipes but the length of the
 * stretch in the spring-back ones. Scale targets are computed once per call, so a later change of
 * My_ScreenSize does not alter a running action.
 */
#include "game/effects/effects.h"

#include "engine/actions/actions.h"
#include "engine/core/node.h"
#include "engine/grid/shaky3d.h"
#include "game/core/layout.h"

namespace zanthorel {

namespace {

// Scale targets of the recipes, read from the layout units at call time.
struct Units {
    float X = POSX();
    float Y = POSY();
    float M = MeanUnit();
};

void start(ze::Node* node, ze::ActionPtr action) {
    node->runAction(std::move(action));
}

// Squash wide, narrow back, then end at (endX, endY); optionally a jump in between.
void bouncingJelly(ze::Node* node, float a, float b, float endX, float endY, bool jump) {
    // Lasts b + 3a, or b + 5a with the jump: a = 0.1 and b = 0.5 give 0.8 or 1.0 seconds.
    const Units u;
    std::vector<ze::IntervalActionPtr> steps;
    steps.push_back(ze::delay(b));
    steps.push_back(ze::scaleTo(a, 1.2f * u.X, 0.9f * u.Y));
    steps.push_back(ze::scaleTo(a, 0.85f * u.X, u.Y));
    // No net movement: the node rises 25 design units and lands where it began, still narrowed to
    // 0.85 X.
    if (jump) steps.push_back(ze::jumpBy(2 * a, {0, 0}, 25 * u.Y, 1));
    steps.push_back(ze::scaleTo(a, endX, endY));
    start(node, ze::sequence(std::move(steps)));
}

// Stretch to (stretchX, stretchY) in b, spring back to (endX, endY) in a with an overshoot.
void springBack(ze::Node* node, float a, float b, float stretchX, float stretchY, float endX, float endY) {
    // The ease wraps only the return, so the overshoot falls within the last a seconds, before the
    // end scale is reached.
    start(node,
          ze::sequence(ze::scaleTo(b, stretchX, stretchY), ze::easeBackOut(ze::scaleTo(a, endX, endY))));
}

// Five wobbling steps of a each: uniform `first`, tall, wide, tall, then (endX, endY).
void shakingJelly(ze::Node* node, float a, float first, float X, float Y, float endX, float endY) {
    // The single-value scaleTo sets both axes alike, so the caller must have multiplied first by a
    // layout unit if it wants one.
    start(node, ze::sequence(ze::scaleTo(a, first), ze::scaleTo(a, X, 1.2f * Y), ze::scaleTo(a, 1.2f * X, Y),
                             ze::scaleTo(a, X, 1.2f * Y), ze::scaleTo(a, endX, endY)));
}

void indication(ze::Node* node, float a, float b, float factor) {
    const Units u;
    // Each cycle takes b + 2a and ends at (X, Y), where the next one starts, so the loop repeats
    // without a jump in scale.
    start(node, ze::repeatForever(ze::sequence(ze::delay(b), ze::scaleTo(a, factor * u.X, factor * u.Y),
                                               ze::scaleTo(a, u.X, u.Y))));
}

ze::IntervalActionPtr rockingJump(float a, float degrees, float scaleX, float scaleY) {
    // The three run together, so the whole takes a, not 3a. The angle is absolute: going from -5
    // to 5 is a swing of 10 degrees.
    return ze::spawn(ze::jumpBy(a, {0, 0}, 10 * POSY(), 1), ze::rotateTo(a, degrees),
                     ze::scaleTo(a, scaleX, scaleY));
}

} // namespace

void Effects::BouncingJelly(ze::Node* node, float a, float b) {
    const Units u;
    bouncingJelly(node, a, b, u.X, u.Y, true);
}

void Effects::BouncingJelly_Square(ze::Node* node, float a, float b) {
    const Units u;
    bouncingJelly(node, a, b, u.X, u.Y, false);
}

void Effects::BouncingJelly_Circle(ze::Node* node, float a, float b) {
    const Units u;
    // The mean on both axes keeps a round shape round when the units differ: X = 1 and Y = 0.5 end
    // at 0.75.
    bouncingJelly(node, a, b, u.M, u.M, false);
}

void Effects::SmartJelly(ze::Node* node, float a, float b) {
    const Units u;
    springBack(node, a, b, u.X, 0.4f * u.Y, u.X, u.Y);
}

void Effects::SmartJelly_Square(ze::Node* node, float a, float b) {
    SmartJelly(node, a, b);
}

void Effects::SmartJelly_Circle(ze::Node* node, float a, float b) {
    const Units u;
    springBack(node, a, b, u.X, 0.4f * u.Y, u.M, u.M);
}

void Effects::SimpleJelly(ze::Node* node, float a, float) {
    shakingJelly(node, a, 1.2f, 1, 1, 1, 1);
}

void Effects::ShakingJelly(ze::Node* node, float a, float) {
    const Units u;
    shakingJelly(node, a, 1.2f * u.M, u.X, u.Y, u.M, u.M);
}

void Effects::ShakingJelly_Square(ze::Node* node, float a, float) {
    const Units u;
    shakingJelly(node, a, 1.2f * u.M, u.X, u.Y, u.X, u.Y);
}

void Effects::ShakingJelly_Circle(ze::Node* node, float a, float b) {
    ShakingJelly(node, a, b);
}

void Effects::ShakingJelly_Circle_Inner(ze::Node* node, float a, float b) {
    ShakingJelly(node, a, b);
}

void Effects::ShakingJelly_Square_inner(ze::Node* node, float a, float b) {
    springBack(node, a, b, 1, 1.4f, 1, 1);
}

void Effects::ShakingJelly_Square_menu(ze::Node* node, float a, float b) {
    const Units u;
    springBack(node, a, b, u.X, 1.4f * u.Y, u.X, u.Y);
}

void Effects::Jumping_Circle(ze::Node* node, float a, float b) {
    const Units u;
    start(node, ze::repeatForever(ze::sequence(ze::delay(b), rockingJump(a, -5, u.X, 1.1f * u.Y),
                                               rockingJump(a, 5, 1.1f * u.X, u.Y))));
}

void Effects::Indication_Square(ze::Node* node, float a, float b) {
    indication(node, a, b, 1.05f);
}

void Effects::Indication_Square1(ze::Node* node, float a, float b) {
    indication(node, a, b, 1.15f);
}

void Effects::Indication_Circle(ze::Node* node, float a, float b) {
    Indication_Square(node, a, b);
}

void Effects::Visible_Effect(ze::Node* node, float, float b) {
    // The node is not hidden here; the caller must have done that for the delay to be seen.
    start(node, ze::sequence(ze::delay(b), ze::show()));
}

void Effects::Shaky(ze::Node* node, float a, float) {
    start(node, ze::shaky3D(a, {10, 10}, 2, false));
}

} // namespace zanthorel
