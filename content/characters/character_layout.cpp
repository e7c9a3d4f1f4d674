#include "content/characters/character_layout.h"

#include "content/characters/idle_motion.h"

#include <cmath>
#include <optional>
#include <stdexcept>

namespace content {
namespace {

// The assembled item is drawn centred here (design units, y up).
constexpr Vec kBoardCentre{512, 384};
constexpr double kDegrees = M_PI / 180;

enum class Stance {
    OnRoot,  // the feet stand on the root, the body above them
    InPlace, // the body stays where the item was; for a placement whose hint lies under the root
};

struct Attempt {
    Category category;
    const zanthorel::LevelEntry& level;
    const BodyShape& shape;
};

// Limb sizes follow the body size.
void sizeLimbs(CharacterLayout& l) {
    const double mean = (l.body.width() + l.body.height()) / 2;
    l.armWidth = std::clamp(0.034 * mean, 6.0, 15.0);
    l.handRadius = 1.65 * l.armWidth;
    l.legWidth = 1.35 * l.armWidth;
    l.shoeLength = 3.6 * l.legWidth;
    l.shoeHeight = 1.9 * l.legWidth;
    l.bob = idle::kHop * l.body.height();
}

double armLength(const CharacterLayout& l) {
    return std::clamp(0.27 * (l.body.width() + l.body.height()) / 2, 45.0, 115.0);
}

// Shape queries in the frame: the shape is measured at natural size around the board centre.
double depthAt(const CharacterLayout& l, const BodyShape& shape, Vec p) {
    return l.bodyScale * shape.depth((p - l.boardCentre) * (1 / l.bodyScale));
}

void placeFace(CharacterLayout& l, const BodyShape& shape) {
    const double k = l.bodyScale;
    l.face = l.boardCentre + shape.faceCentre() * k;
    const double w = l.body.width(), h = l.body.height();
    // As big as the room allows and the body's size suggests; a thin body
    // still gets a face a child can see, even if it overhangs a little.
    const double room = std::max(k * shape.faceRoom(), 0.22 * std::min(w, h));
    l.faceUnit = std::min(room, std::max(0.36 * std::min(w, h), 0.22 * std::max(w, h)));
}

// Shoulders sit on the body's sides a little below the eyes, tucked in so the
// arms (drawn behind the body) come out of its edge.
void placeArms(CharacterLayout& l, const BodyShape& shape) {
    const double k = l.bodyScale;
    const ItemExtents& e = shape.extents();
    double y = shape.faceCentre().y + 0.35 * l.faceUnit / k;
    y = std::clamp(y, e.top + 0.2 * shape.height(), shape.lowest() - 0.2 * shape.height());
    const Span span = shape.row(y).value_or(Span{e.left, e.right});
    const double reach = armLength(l);
    const double down = 25 * kDegrees;
    for (int side : {kLeft, kRight}) {
        const double s = side == kLeft ? -1 : 1;
        const double edge = side == kLeft ? span.left : span.right;
        const Vec shoulder = l.boardCentre + Vec{edge, y} * k + Vec{-s * 0.6 * l.armWidth, 0};
        l.arms[side] = {shoulder, shoulder + Vec{s * std::cos(down), std::sin(down)} * reach};
        l.reaching[side] = false;
    }
}

// The legs stand under the lower part of the body; their tops hide behind it
// deep enough that the hop never shows their ends.
void placeLegs(CharacterLayout& l, const BodyShape& shape, double stanceCentre, double stanceHalf,
               double sole) {
    const double k = l.bodyScale;
    for (int side : {kLeft, kRight}) {
        const double s = side == kLeft ? -1 : 1;
        const double x = stanceCentre + s * stanceHalf;
        const double bottom = shape.columnBottom(x).value_or(shape.lowest());
        const double tilt = std::sin(idle::kTilt * kDegrees) * std::abs(k * (x - stanceCentre));
        const double tuck = l.bob + tilt + 0.6 * l.legWidth + 3;
        const Vec hip = l.boardCentre + Vec{x, bottom} * k + Vec{0, -tuck};
        l.legs[side] = {hip, {hip.x, sole - 0.45 * l.shoeHeight}};
    }
}

// The stance: under the body's centre of area, as wide as its lower part.
void stanceOf(const BodyShape& shape, double& centre, double& half) {
    const ItemExtents& e = shape.extents();
    const Span span = shape.row(shape.lowest() - 0.2 * shape.height()).value_or(Span{e.left, e.right});
    centre = shape.middle();
    half = 0.3 * (span.right - span.left);
}

std::optional<CharacterLayout> attempt(const Attempt& a, Stance stance, double k) {
    CharacterLayout l;
    l.category = a.category;
    l.level = a.level.number;
    l.animation = a.level.animation;
    l.root = {a.level.character.x, a.level.character.y};
    l.scale = a.level.scale;
    l.rotation = a.level.rotation.value_or(0);
    l.standsOnRoot = stance == Stance::OnRoot;
    l.bodyScale = k;
    const ItemExtents& e = a.shape.extents();
    l.body = {k * e.left, k * e.top, k * e.right, k * e.bottom};
    sizeLimbs(l); // from the body size alone; the box moves below

    double stanceCentre = 0, stanceHalf = 0;
    stanceOf(a.shape, stanceCentre, stanceHalf);
    // Wide enough that the shoes never overlap.
    stanceHalf = std::clamp(stanceHalf, 0.6 * l.shoeLength / k,
                            std::max(0.3 * a.shape.width(), 0.6 * l.shoeLength / k));

    const double h = l.body.height();
    const double legMin = l.shoeHeight + std::max(0.05 * h, 12.0), legMax = l.shoeHeight + 0.3 * h;
    double sole = 0, bodyBottom = 0;
    const Vec natural = l.fromScreen(kBoardCentre);
    if (stance == Stance::OnRoot) {
        // The feet straddle the root (the soles a little below it); the body
        // keeps the item's height where the legs allow.
        sole = 0.3 * l.shoeHeight;
        const double naturalBottom = natural.y + k * a.shape.lowest();
        bodyBottom = sole - std::clamp(sole - naturalBottom, legMin, legMax);
        l.boardCentre = {-k * stanceCentre, bodyBottom - k * a.shape.lowest()};
    } else {
        l.boardCentre = natural;
        bodyBottom = natural.y + k * a.shape.lowest();
        sole = bodyBottom + legMin;
    }
    l.body = {l.boardCentre.x + k * e.left, l.boardCentre.y + k * e.top, l.boardCentre.x + k * e.right,
              l.boardCentre.y + k * e.bottom};
    l.bodyPivot = {l.boardCentre.x + k * stanceCentre, bodyBottom};
    placeFace(l, a.shape);
    placeArms(l, a.shape);
    placeLegs(l, a.shape, stanceCentre, stanceHalf, sole);
    l.ground = {l.bodyPivot.x, sole};
    l.groundRx = std::max(0.4 * l.body.width(), k * stanceHalf + 0.8 * l.shoeLength);
    l.groundRy = std::min(0.16 * l.groundRx, 14.0);

    // The hint point must lie on the character: on the body, on a shoe the
    // character puts out under it, or in a hand it holds out to it.
    l.hint = l.fromScreen(a.level.hint ? Vec{a.level.hint->x, a.level.hint->y} : kBoardCentre);
    if (depthAt(l, a.shape, l.hint) < 4) {
        const int side = l.hint.x < l.bodyPivot.x ? kLeft : kRight;
        const double s = side == kLeft ? -1 : 1;
        Limb& leg = l.legs[side];
        const double shoeTop = sole - l.shoeHeight;
        const bool underBody =
            l.hint.y > bodyBottom - 0.1 * h && std::abs(l.hint.x - l.bodyPivot.x) < l.body.width() / 2;
        if (underBody && l.hint.y >= shoeTop && l.hint.y <= sole) {
            const double ankle = l.hint.x - s * 0.25 * l.shoeLength;
            if (std::abs(ankle - leg.from.x) > 0.8 * (leg.to.y - leg.from.y)) return std::nullopt;
            leg.to.x = ankle;
        } else {
            Limb& arm = l.arms[side];
            const double reach = length(l.hint - arm.from);
            // The arm hangs behind the body, so it may reach in under a narrow
            // lower part as well as out to the side.
            if (reach > 2.4 * armLength(l) || l.hint.y > sole) return std::nullopt;
            arm.to = l.hint;
            l.reaching[side] = true;
        }
    }

    const Box reach = idleReach(l);
    const Vec topLeft = l.toScreen({reach.left, reach.top}),
              bottomRight = l.toScreen({reach.right, reach.bottom});
    const bool onScreen = topLeft.x >= kScreenMargin && bottomRight.x <= kScreenWidth - kScreenMargin &&
                          bottomRight.y >= kScreenMargin && topLeft.y <= kHighestTop - kScreenMargin;
    if (!onScreen) return std::nullopt;
    return l;
}

} // namespace

Box idleReach(const CharacterLayout& l) {
    const double h = l.body.height();
    // The body picture's box: the drawing and the picture's clear edge.
    Box box = l.body.grown(6);
    box.top -= l.bob + (idle::kStretch + 0.01) * h; // the hop and the stretch in the air
    box.left -= (idle::kSquash + 0.05) * l.body.width() / 2;
    box.right += (idle::kSquash + 0.05) * l.body.width() / 2;
    for (int side : {kLeft, kRight}) {
        const Limb& arm = l.arms[side];
        const double lift = (l.reaching[side] ? idle::kReachingArmLift : idle::kArmLift) + idle::kTilt;
        const double swing = length(arm.to - arm.from) * std::sin(lift * kDegrees) + l.bob;
        box.add(circleBox(arm.to, l.handRadius + swing + 2));
        const Limb& leg = l.legs[side];
        box.add(circleBox(leg.to, l.shoeLength * 0.75 + 2));
    }
    return box.add(Box{l.ground.x - l.groundRx, l.ground.y - l.groundRy, l.ground.x + l.groundRx,
                       l.ground.y + l.groundRy}
                       .grown(6));
}

CharacterLayout layoutCharacter(Category category, const zanthorel::LevelEntry& level) {
    const BodyShape shape(category, level.number);
    const Attempt a{category, level, shape};
    for (Stance stance : {Stance::OnRoot, Stance::InPlace})
        for (double k = 1.0; k >= 0.5; k *= 0.97)
            if (auto layout = attempt(a, stance, k)) return *layout;
    throw std::runtime_error(std::string(category == Category::Fruit ? "fruit " : "vegetable ") +
                             std::to_string(level.number) + " (" + level.animation +
                             "): no character layout fits its position, scale and hint point");
}

} // namespace content
