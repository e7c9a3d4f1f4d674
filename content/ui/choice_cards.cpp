// The big choice cards: "Level_esy.png" and "Level_hard.png" on the
// difficulty screen (a happy face and a plucky, determined one),
// "Level_fruits.png" and "Level_vegitable.png" on the category screen (a
// basket of fruits, a basket of vegetables). Each card shows its picture in a
// pale window above its word.

#include "content/common/style.h"
#include "content/ui/basket.h"
#include "content/ui/ui_picture.h"
#include "content/ui/ui_shapes.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace content::ui {
namespace {

// Draws the cards from a table and one shared painter. addChoiceCards registers a callback per
// Card; when it runs, paintCard draws shadow, tile and window, calls the card's own picture
// function clipped to that window, and adds the word and a gloss. The picture functions lead
// either to paintFace, where Face selects colour, eyes and mouth, or to paintBasket. The table is
// a function-local static, so the callbacks can hold references to its entries.
enum class Face { Easy, Hard };

struct Card {
    const char* name;
    int width, height;
    Colour body;
    const char* word;
    // Called with the window's centre, slightly lowered, in card coordinates, and with the side of
    // the square the picture should fit in.
    std::function<void(cairo_t*, double cx, double cy, double size)> picture;
};

// squint flattens the eye: 0 makes it 1.25 times as tall as wide, 0.15 makes it 1.1 times. It must
// stay below 1.25, since a vertical scale of zero puts the cairo context into an error state.
void eye(cairo_t* cr, double x, double y, double r, double squint, Colour ink) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, 1, 1.25 - squint);
    cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
    // The path keeps its stretched shape after the restore, while the two highlights below are
    // drawn unscaled and stay round.
    cairo_restore(cr);
    setColour(cr, ink);
    cairo_fill(cr);
    setColour(cr, palette::kWhite);
    cairo_arc(cr, x - r * 0.3, y - r * 0.4, r * 0.36, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_arc(cr, x + r * 0.35, y + r * 0.3, r * 0.15, 0, 2 * M_PI);
    cairo_fill(cr);
}

void paintFace(cairo_t* cr, Face face, double cx, double cy, double size) {
    // size is the diameter. The features are fractions of r, so the face keeps its proportions at
    // other sizes.
    const double r = size / 2;
    const Colour skin = face == Face::Easy ? hexColour("#ffd84a") : hexColour("#ffb347");
    const Colour ink = style::outlineFor(skin);
    paintSoftShadow(
        cr, [&](cairo_t* c) { cairo_arc(c, cx, cy, r, 0, 2 * M_PI); }, 0, 6, 5, 0.25);
    paintBody(
        cr, [&](cairo_t* c) { cairo_arc(c, cx, cy, r, 0, 2 * M_PI); }, skin, cx - r, cy - r, 2 * r, 2 * r,
        r * 0.05);
    style::paintGloss(cr, cx - r * 0.35, cy - r * 0.55, r * 0.38, r * 0.18, -0.45, 0.7);
    for (int side : {-1, 1}) {
        setColour(cr, palette::kPink, 0.6);
        cairo_arc(cr, cx + side * r * 0.58, cy + r * 0.22, r * 0.16, 0, 2 * M_PI);
        cairo_fill(cr);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    if (face == Face::Easy) {
        for (int side : {-1, 1})
            eye(cr, cx + side * r * 0.32, cy - r * 0.15, r * 0.13, 0, ink);
        // A wide open smile with a tongue.
        cairo_new_path(cr);
        cairo_move_to(cr, cx - r * 0.45, cy + r * 0.15);
        cairo_curve_to(cr, cx - r * 0.3, cy + r * 0.72, cx + r * 0.3, cy + r * 0.72, cx + r * 0.45,
                       cy + r * 0.15);
        cairo_curve_to(cr, cx + r * 0.2, cy + r * 0.25, cx - r * 0.2, cy + r * 0.25, cx - r * 0.45,
                       cy + r * 0.15);
        cairo_close_path(cr);
        setColour(cr, hexColour("#c2333b"));
        cairo_fill_preserve(cr);
        cairo_save(cr);
        cairo_clip_preserve(cr);
        setColour(cr, hexColour("#ff7f8a"));
        cairo_arc(cr, cx, cy + r * 0.62, r * 0.24, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_restore(cr);
        style::strokeOutline(cr, ink, r * 0.06);
        cairo_new_path(cr);
        return;
    }
    // Hard: brave brows, a plucky toothy grin and a drop of effort.
    for (int side : {-1, 1}) {
        eye(cr, cx + side * r * 0.32, cy - r * 0.1, r * 0.13, 0.15, ink);
        // The brow falls from 0.44 r above the centre at its outer end to 0.3 r near the nose,
        // which gives the determined look. Multiplying x by side mirrors it for the other eye.
        cairo_move_to(cr, cx + side * r * 0.5, cy - r * 0.44);
        cairo_curve_to(cr, cx + side * r * 0.4, cy - r * 0.42, cx + side * r * 0.26, cy - r * 0.36,
                       cx + side * r * 0.16, cy - r * 0.3);
        setColour(cr, ink);
        cairo_set_line_width(cr, r * 0.09);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, cx - r * 0.48, cy + r * 0.16);
    cairo_curve_to(cr, cx - r * 0.2, cy + r * 0.28, cx + r * 0.2, cy + r * 0.28, cx + r * 0.48,
                   cy + r * 0.16);
    cairo_curve_to(cr, cx + r * 0.4, cy + r * 0.66, cx - r * 0.4, cy + r * 0.66, cx - r * 0.48,
                   cy + r * 0.16);
    cairo_close_path(cr);
    setColour(cr, palette::kWhite);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    // The clip already holds the mouth shape; dropping the path keeps its edge out of the thin
    // tooth lines stroked next.
    cairo_new_path(cr);
    setColour(cr, ink, 0.6);
    cairo_set_line_width(cr, r * 0.03);
    // The upper lip's curve moved down by 0.18 r, so the line between the rows of teeth follows
    // the grin.
    cairo_move_to(cr, cx - r * 0.48, cy + r * 0.34);
    cairo_curve_to(cr, cx - r * 0.2, cy + r * 0.46, cx + r * 0.2, cy + r * 0.46, cx + r * 0.48,
                   cy + r * 0.34);
    // The five lines run past the mouth at both ends and the clip trims them. They draw together
    // downward: the outer ones go from 0.3 r to 0.255 r off centre.
    for (int i = -2; i <= 2; ++i) {
        cairo_move_to(cr, cx + i * r * 0.15, cy + r * 0.1);
        cairo_line_to(cr, cx + i * r * 0.15 * 0.85, cy + r * 0.7);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    style::strokeOutline(cr, ink, r * 0.06);
    cairo_new_path(cr);
    // The drop of effort.
    const double dx = cx + r * 0.78, dy = cy - r * 0.5, d = r * 0.14;
    cairo_move_to(cr, dx, dy - d * 1.8);
    cairo_curve_to(cr, dx + d * 0.6, dy - d * 0.6, dx + d, dy, dx + d, dy + d * 0.3);
    // From 0 to pi the arc runs through the bottom, as y points down. It starts and ends where the
    // two side curves meet it, so the drop has no corners there.
    cairo_arc(cr, dx, dy + d * 0.3, d, 0, M_PI);
    cairo_curve_to(cr, dx - d, dy, dx - d * 0.6, dy - d * 0.6, dx, dy - d * 1.8);
    cairo_close_path(cr);
    style::fillSoft(cr, hexColour("#7fd0ff"), dx - d, dy - d * 1.8, 2 * d, d * 3);
    style::strokeOutline(cr, style::outlineFor(palette::kBlue), r * 0.035);
    cairo_new_path(cr);
}

const std::vector<Card>& cards() {
    static const std::vector<Card> kCards = {
        {"Level_esy.png", 360, 380, hexColour("#4cc23a"), "Easy",
         [](cairo_t* cr, double cx, double cy, double size) {
             paintFace(cr, Face::Easy, cx, cy, size * 0.86);
         }},
        {"Level_hard.png", 360, 380, hexColour("#f0523c"), "Hard",
         [](cairo_t* cr, double cx, double cy, double size) {
             paintFace(cr, Face::Hard, cx, cy, size * 0.86);
             // The face's radius is 0.43 of size, and both twinkles are centred more than 0.5 of
             // size from the middle, so they sit beside the face.
             paintTwinkle(cr, cx - size * 0.42, cy - size * 0.36, size * 0.08);
             paintTwinkle(cr, cx + size * 0.44, cy + size * 0.3, size * 0.06);
         }},
        {"Level_fruits.png", 420, 440, hexColour("#ff8a2b"), "Fruits",
         [](cairo_t* cr, double cx, double cy, double size) {
             // The names go from back to front and fill the basket's six slots; a seventh would be
             // ignored. Each must match the catalogue spelling exactly, or paintBasket throws
             // while the card is being painted.
             paintBasket(cr, Category::Fruit,
                         {"Grapes", "Banana", "Pineapple", "Apple", "Orange", "Strawberries"}, cx, cy, size,
                         size);
         }},
        {"Level_vegitable.png", 420, 440, hexColour("#3fae3a"), "Vegetables",
         [](cairo_t* cr, double cx, double cy, double size) {
             paintBasket(cr, Category::Vegetable,
                         {"Broccoli", "Carrot", "Corn", "Eggplant", "Tomato", "Potato"}, cx, cy, size, size);
         }},
    };
    return kCards;
}

void paintCard(cairo_t* cr, const Card& card) {
    const double w = card.width, h = card.height;
    // Leaves 8 units free at the sides, 6 above and 20 below, so a 360 x 380 card has a tile of
    // 344 x 354.
    const double x = 8, y = 6, cw = w - 16, ch = h - 26, radius = 44;
    const PathFn frame = [&](cairo_t* c) { roundedRectPath(c, x, y, cw, ch, radius); };
    paintSoftShadow(cr, frame, 0, 8, 5, 0.35);
    paintBody(cr, frame, card.body, x, y, cw, ch, 5);
    // A white inner edge makes the card look like a thick, tappable tile.
    cairo_new_path(cr);
    // Inset and radius shrink by the same 7 units, so the inner corners stay concentric with the
    // tile's.
    roundedRectPath(cr, x + 7, y + 7, cw - 14, ch - 14, radius - 7);
    setColour(cr, palette::kWhite, 0.45);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);

    // Taking the 22 off the height puts the window's bottom at exactly 70% of the tile, leaving
    // 30% for the word.
    const double wx = x + 22, wy = y + 22, ww = cw - 44, wh = ch * 0.7 - 22;
    const PathFn window = [&](cairo_t* c) { roundedRectPath(c, wx, wy, ww, wh, radius - 18); };
    cairo_new_path(cr);
    window(cr);
    cairo_pattern_t* light =
        cairo_pattern_create_radial(wx + ww / 2, wy + wh * 0.4, 0, wx + ww / 2, wy + wh * 0.4, ww);
    cairo_pattern_add_color_stop_rgb(light, 0, 1, 1, 0.96);
    cairo_pattern_add_color_stop_rgb(light, 1, 0.99, 0.93, 0.8);
    cairo_set_source(cr, light);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(light);
    style::strokeOutline(cr, style::outlineFor(card.body), 4);
    cairo_new_path(cr);

    // The clip keeps the picture inside the window; the restore lifts it again before the word is
    // drawn below.
    cairo_save(cr);
    window(cr);
    cairo_clip(cr);
    // The shorter side decides, less 8 units of margin at each end: a 360 x 380 card has a window
    // of 300 x 225.8 and a size of 209.8.
    const double size = std::min(ww, wh) - 16;
    card.picture(cr, wx + ww / 2, wy + wh / 2 + 4, size);
    cairo_restore(cr);

    const double labelSize = fittedSize(card.word, cw - 40, 80);
    // Takes 0.7 of the label size as the letter height, halves what is left of the lower strip and
    // lifts the word 8 units more. At size 80 on a tile 354 high that is (106.2 - 56) / 2 = 25.1,
    // plus 8, above the tile's bottom.
    paintLabel(cr, card.word, w / 2, y + ch - (ch * 0.3 - labelSize * 0.7) / 2 - 8, labelSize,
               palette::kWhite, style::outlineFor(card.body));
    style::paintGloss(cr, x + cw * 0.22, y + 14, cw * 0.16, 7, 0, 0.55);
}

} // namespace

// The callback ignores the size passed to it, since paintCard works from the card's own width and
// height, the same values registered here.
void addChoiceCards(PictureList& list) {
    for (const Card& card : cards())
        list.push_back({card.name, card.width, card.height,
                        [&card](cairo_t* cr, double, double) { paintCard(cr, card); }});
}

} // namespace content::ui
