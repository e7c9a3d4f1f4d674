/*
 * Draws arms and legs along the layout's limbs and picks a shoe colour. A limb is stroked first,
 * then the glove or shoe is painted over its end. `side` selects the limb, and the sign `s`
 * derived from it (-1 left, 1 right) mirrors the shapes. The box functions don't measure the
 * drawing but work from proportions of their own, so a change to a shape needs a matching change
 * in its box.
 */
#include "content/characters/limb_pictures.h"

#include "content/common/style.h"

#include <cmath>

namespace content {
namespace {

// A soft S-bend from shoulder to wrist: arms that look drawn, not ruled.
void armPath(cairo_t* cr, const Limb& arm, double s) {
    const Vec d = arm.to - arm.from;
    // `n` is perpendicular to the arm and 0.12 of its length; adding it to one control point and
    // taking it from the other makes the S. For d = (100, 0) and s = 1 they sit at (35, 12) and
    // (70, -12).
    const Vec n = Vec{-d.y, d.x} * (0.12 * s);
    const Vec c1 = arm.from + d * 0.35 + n, c2 = arm.from + d * 0.7 - n;
    cairo_move_to(cr, arm.from.x, arm.from.y);
    cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, arm.to.x, arm.to.y);
}

// Strokes one path three times, widest first, so each leaves a border of the one before. Width 10
// with outline 1.8 gives ink 13.6, colour 10 and a highlight of 3. The last stroke clears the
// path.
void strokeLimb(cairo_t* cr, double width, const CharacterColours& colours, double outline) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColour(cr, colours.ink);
    cairo_set_line_width(cr, width + 2 * outline);
    cairo_stroke_preserve(cr);
    setColour(cr, colours.limb);
    cairo_set_line_width(cr, width);
    cairo_stroke_preserve(cr);
    setColour(cr, lighter(colours.limb, 0.35), 0.6);
    cairo_set_line_width(cr, 0.3 * width);
    cairo_stroke(cr);
}

// A round white glove with a thumb, turned along the arm.
void paintHand(cairo_t* cr, const CharacterLayout& l, const Limb& arm, double s,
               const CharacterColours& colours) {
    const double r = l.handRadius, line = std::max(1.6, 0.2 * l.armWidth);
    const Vec d = arm.to - arm.from;
    cairo_save(cr);
    cairo_translate(cr, arm.to.x, arm.to.y);
    // From here the wrist is the origin and x runs on along the arm. An arm of no length gives
    // angle 0 and an unturned hand.
    cairo_rotate(cr, std::atan2(d.y, d.x));
    auto glove = [&] {
        cairo_new_path(cr);
        cairo_arc(cr, 0.1 * r, 0, r, 0, 2 * M_PI);
        cairo_new_sub_path(cr);
        // The sign keeps the thumb on the upper side of an arm held straight out, left or right,
        // because the half turn of a left arm also flips y.
        cairo_arc(cr, -0.15 * r, -s * 0.85 * r, 0.42 * r, 0, 2 * M_PI);
    };
    glove();
    setColour(cr, colours.ink);
    // The stroke is centred on the edge and the white fill covers its inner half, so `line`
    // remains outside and no ink shows where thumb and palm overlap.
    cairo_set_line_width(cr, 2 * line);
    cairo_stroke(cr);
    glove();
    style::fillSoft(cr, Colour{0.96, 0.96, 0.98}, -r, -r, 2 * r, 2 * r);
    cairo_new_path(cr);
    // Outlining just the palm draws its edge across the thumb, which then seems to sit behind it.
    cairo_arc(cr, 0.1 * r, 0, r, 0, 2 * M_PI);
    style::strokeOutline(cr, colours.ink, line);
    cairo_new_path(cr);
    // Two finger creases.
    for (double t : {-0.3, 0.3}) {
        cairo_move_to(cr, 0.55 * r, t * r);
        cairo_line_to(cr, 0.95 * r, t * r * 1.1);
    }
    setColour(cr, colours.ink, 0.6);
    cairo_set_line_width(cr, 0.7 * line);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void shoePath(cairo_t* cr, const CharacterLayout& l, Vec ankle, double s) {
    const double len = l.shoeLength, h = l.shoeHeight;
    // The ankle sits nearer the heel: a shoe 50 long reaches 16 behind it and 34 ahead. Ahead
    // means outward, so the two shoes point away from each other.
    const double sole = ankle.y + 0.45 * h, heel = ankle.x - s * 0.32 * len, toe = ankle.x + s * 0.68 * len;
    cairo_move_to(cr, heel, sole);
    cairo_line_to(cr, toe - s * 0.3 * h, sole);
    cairo_curve_to(cr, toe + s * 0.1 * h, sole, toe + s * 0.05 * h, sole - 0.75 * h, toe - s * 0.45 * h,
                   sole - 0.8 * h);
    cairo_curve_to(cr, ankle.x + s * 0.2 * len, sole - 0.85 * h, ankle.x + s * 0.1 * len, sole - 1.05 * h,
                   ankle.x, sole - 1.05 * h);
    cairo_curve_to(cr, heel - s * 0.05 * len, sole - 1.05 * h, heel - s * 0.12 * len, sole - 0.5 * h, heel,
                   sole);
    cairo_close_path(cr);
}

} // namespace

void paintArm(cairo_t* cr, const CharacterLayout& l, int side, const CharacterColours& colours) {
    const double s = side == kLeft ? -1 : 1;
    const Limb& arm = l.arms[side];
    cairo_new_path(cr);
    armPath(cr, arm, s);
    strokeLimb(cr, l.armWidth, colours, std::max(1.4, 0.18 * l.armWidth));
    paintHand(cr, l, arm, s, colours);
}

Box armBox(const CharacterLayout& l, int side) {
    const Limb& arm = l.arms[side];
    // The curve stays within the hull of its control points, which lie this far off the straight
    // line, so growing by it covers the bend.
    const double bend = 0.12 * length(arm.to - arm.from);
    Box box{std::min(arm.from.x, arm.to.x), std::min(arm.from.y, arm.to.y), std::max(arm.from.x, arm.to.x),
            std::max(arm.from.y, arm.to.y)};
    // The thumb reaches about 1.28 hand radii from the wrist; 1.6 leaves the rest for the outline.
    return box.grown(bend + l.armWidth).add(circleBox(arm.to, 1.6 * l.handRadius));
}

void paintLeg(cairo_t* cr, const CharacterLayout& l, int side, const CharacterColours& colours) {
    const double s = side == kLeft ? -1 : 1;
    const Limb& leg = l.legs[side];
    cairo_new_path(cr);
    cairo_move_to(cr, leg.from.x, leg.from.y);
    cairo_line_to(cr, leg.to.x, leg.to.y);
    strokeLimb(cr, l.legWidth, colours, std::max(1.4, 0.18 * l.legWidth));

    const double h = l.shoeHeight, line = std::max(1.6, 0.16 * l.legWidth);
    const Vec ankle = leg.to;
    const double sole = ankle.y + 0.45 * h;
    cairo_new_path(cr);
    shoePath(cr, l, ankle, s);
    style::fillSoft(cr, colours.shoe, ankle.x - l.shoeLength / 2, sole - h, l.shoeLength, h);
    style::strokeOutline(cr, style::outlineFor(colours.shoe), line);
    // A white sole strip and a lace.
    cairo_save(cr);
    // Reuses the shoe path, so the fill and the outline before it must leave that path in place.
    cairo_clip(cr);
    cairo_new_path(cr);
    // Starts 0.24 h above the sole and runs past it; the clip cuts it to a strip along the bottom
    // of the shoe.
    cairo_rectangle(cr, ankle.x - l.shoeLength, sole - 0.24 * h, 2 * l.shoeLength, h);
    setColour(cr, palette::kWhite);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    // The strip painted over the inner half of the outline there, so the outline is drawn once
    // more.
    shoePath(cr, l, ankle, s);
    style::strokeOutline(cr, style::outlineFor(colours.shoe), line);
    cairo_new_path(cr);
    cairo_arc(cr, ankle.x + s * 0.18 * l.shoeLength, sole - 0.62 * h, 0.13 * h, 0, 2 * M_PI);
    setColour(cr, palette::kWhite);
    cairo_fill_preserve(cr);
    style::strokeOutline(cr, style::outlineFor(colours.shoe), 0.7 * line);
    cairo_new_path(cr);
    style::paintGloss(cr, ankle.x + s * 0.35 * l.shoeLength, sole - 0.62 * h, 0.16 * l.shoeLength, 0.1 * h, 0,
                      0.6);
}

Box legBox(const CharacterLayout& l, int side) {
    const double s = side == kLeft ? -1 : 1;
    const Limb& leg = l.legs[side];
    // Takes `from` as the top, so a leg has to run downward.
    Box box{std::min(leg.from.x, leg.to.x), leg.from.y, std::max(leg.from.x, leg.to.x), leg.to.y};
    box = box.grown(l.legWidth);
    const double sole = leg.to.y + 0.45 * l.shoeHeight;
    // Min and max are needed because `s` swaps the ends: a length of 40 spans -18 to 30 on the
    // right and -30 to 18 on the left.
    return box.add({std::min(leg.to.x - s * 0.45 * l.shoeLength, leg.to.x + s * 0.75 * l.shoeLength),
                    sole - 1.1 * l.shoeHeight,
                    std::max(leg.to.x - s * 0.45 * l.shoeLength, leg.to.x + s * 0.75 * l.shoeLength), sole});
}

Colour shoeColourFor(Colour body) {
    const Colour choices[] = {palette::kRed,    palette::kBlue,   palette::kOrange,
                              palette::kPurple, palette::kYellow, hexColour("#20b2aa")};
    Colour best = choices[0];
    double bestDistance = -1;
    for (const Colour& c : choices) {
        const double d = std::pow(c.r - body.r, 2) + std::pow(c.g - body.g, 2) + std::pow(c.b - body.b, 2);
        // Squared distances rank the same as true ones. Starting from -1 lets the first choice in,
        // and on a tie the earlier colour stays.
        if (d > bestDistance) {
            bestDistance = d;
            best = c;
        }
    }
    return best;
}

} // namespace content
