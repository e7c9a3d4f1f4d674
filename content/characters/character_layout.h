#pragma once
// Where every piece of a character goes. The character is the level's item
// standing on two small legs with a face and two small arms; its layout is
// chosen to fit the level's placement (position, scale, rotation, hint point)
// so that it stands where the assembled item was, wholly on screen, under the
// name label, with the hint point on it.

#include "catalogue/design_area.h"
#include "catalogue/level_catalogue.h"
#include "content/characters/body_shape.h"
#include "content/characters/geometry.h"

#include <array>
#include <string>

namespace content {

// The design area and the rules a character keeps on it.
inline constexpr double kScreenWidth = zanthorel::kDesignWidth, kScreenHeight = zanthorel::kDesignHeight;
inline constexpr double kScreenMargin = 4;
inline constexpr double kHighestTop = 640; // the name label (y 690, pulsing to 1.2x) stays clear

// From shoulder to hand, or from hip to ankle.
struct Limb {
    Vec from, to;
};

enum Side { kLeft = 0, kRight = 1 };

// Design units in the character frame (origin at the root, upright, y down).
struct CharacterLayout {
    Category category = Category::Fruit;
    int level = 0;
    std::string animation;
    Vec root;                 // the node's position, design units, y up
    double scale = 1;         // the level's scale: skeleton units are design units / scale
    double rotation = 0;      // the level's rotation (clockwise), cancelled by the root bone
    bool standsOnRoot = true; // false: it stands where the item was and the root is beside it

    double bodyScale = 1; // body size / the item's board size
    Vec boardCentre;      // where the item's board centre is drawn
    Box body;             // the item drawing
    Vec bodyPivot;        // bottom middle of the body: the bob and squash pivot here
    Vec face;
    double faceUnit = 0; // size of the face features
    std::array<Limb, 2> arms;
    std::array<bool, 2> reaching{}; // the arm reaches for the hint point
    std::array<Limb, 2> legs;
    double armWidth = 0, handRadius = 0, legWidth = 0, shoeLength = 0, shoeHeight = 0;
    double bob = 0; // height of the idle hop
    Vec ground;     // middle of the soft shadow under the feet
    double groundRx = 0, groundRy = 0;
    Vec hint;

    // Design units on screen, y up.
    Vec toScreen(Vec p) const { return {root.x + p.x, root.y - p.y}; }
    Vec fromScreen(Vec p) const { return {p.x - root.x, root.y - p.y}; }
};

// Throws std::runtime_error naming the level when no layout keeps the rules.
CharacterLayout layoutCharacter(Category category, const zanthorel::LevelEntry& level);

// Generous box around everything the character can cover while it idles, in
// the character frame.
Box idleReach(const CharacterLayout& layout);

} // namespace content
