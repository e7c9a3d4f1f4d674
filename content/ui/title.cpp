// "zanthorel.png": the game's name in chunky rounded letters, each its own
// bright colour, bouncing a little off the baseline, on a white sticker rim.

#include "content/common/rng.h"
#include "content/common/style.h"
#include "content/ui/lettering.h"
#include "content/ui/ui_picture.h"
#include "content/ui/ui_shapes.h"

#include <cmath>
#include <vector>

namespace content::ui {
namespace {

constexpr const char* kTitle = "Zanthorel";
constexpr int kWidth = 760, kHeight = 250;

// Nine colours for the nine letters of kTitle; a longer title would start again from the first.
const Colour kLetterColours[] = {hexColour("#ff4d4d"), hexColour("#ff9a1f"), hexColour("#ffd21f"),
                                 hexColour("#5ccf3b"), hexColour("#2fb8e8"), hexColour("#6f7bff"),
                                 hexColour("#c266f0"), hexColour("#ff5fa8"), hexColour("#ff7a33")};

// The letter is borrowed from the Word that paintTitle looks up, so a PlacedLetter must not
// outlive that Word.
struct PlacedLetter {
    const Letter* letter;
    double x, baseline, turn;
    Colour colour;
};

// Calls draw with the letter's path current and the origin at the letter's left end on its
// baseline, so draw works in unrotated letter coordinates. Source, line width and clip set by draw
// are undone afterwards. The path is not covered by cairo_restore, which is why each call starts
// with a new one.
void withLetter(cairo_t* cr, const PlacedLetter& p, double size, const PathFn& draw) {
    cairo_save(cr);
    // Turn each letter about its own middle so the word keeps its spacing.
    const double mid = p.letter->advance * size / 2;
    // Read the transforms from the last to the first: the pivot, 35% of the size above the
    // baseline, moves to the origin, the letter turns, then it goes to its place. With turn 0 the
    // two shifts cancel out to (p.x, p.baseline).
    cairo_translate(cr, p.x + mid, p.baseline - size * 0.35);
    cairo_rotate(cr, p.turn);
    cairo_translate(cr, -mid, size * 0.35);
    cairo_new_path(cr);
    appendLetter(cr, *p.letter, size);
    draw(cr);
    cairo_restore(cr);
}

void paintTitle(cairo_t* cr, double width, double height) {
    const Word& w = word(kTitle);
    const double fatten = 5, outline = 5, rim = 8;
    // The borders take 18 pixels on each side and 24 more stay free, so at width 760 the word is
    // scaled to 700 pixels and left becomes 30.
    const double size = (width - 2 * (fatten + outline + rim) - 24) / w.width;
    const double left = (width - w.width * size) / 2;
    const double baseline = height / 2 + w.capHeight * size / 2 - 4;
    Rng rng("title");
    std::vector<PlacedLetter> letters;
    for (size_t i = 0; i < w.letters.size(); ++i) {
        const Letter& l = w.letters[i];
        // Positive values move a letter down: letter 0 stays put, letter 1 drops about 8.9 pixels
        // and letter 2 rises about 2.3. The turn is drawn once and stored, so that all layers of a
        // letter share one angle and stay aligned.
        const double bounce = std::sin(static_cast<double>(i) * 1.7) * 9;
        letters.push_back({&l, left + l.x * size, baseline + bounce, rng.range(-0.09, 0.09),
                           kLetterColours[i % std::size(kLetterColours)]});
    }
    // Builds a draw function for one layer. It captures by value because it outlives this call's
    // parameters. A stroke is centred on the path, so a line width of 2 * n grows the letter by n
    // pixels, and the fill closes the inside.
    auto stroke = [](Colour c, double alpha, double lineWidth) {
        return [=](cairo_t* c2) {
            setColour(c2, c, alpha);
            cairo_set_line_width(c2, lineWidth);
            cairo_set_line_join(c2, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke_preserve(c2);
            cairo_fill(c2);
        };
    };
    // The shared layers first, so neighbouring letters melt into one sticker.
    const Colour ink = hexColour("#3b2a5a");
    cairo_save(cr);
    cairo_translate(cr, 3, 7);
    for (const auto& p : letters)
        withLetter(cr, p, size, stroke(ink, 0.3, 2 * (fatten + outline + rim) + 4));
    cairo_restore(cr);
    // Each later layer is narrower and leaves a ring of the one before: ink reaches 18 pixels out,
    // white 13, the dark outline 10 and the coloured face 5. Painting them in another order would
    // hide the narrower ones.
    for (const auto& p : letters)
        withLetter(cr, p, size, stroke(ink, 1, 2 * (fatten + outline + rim)));
    for (const auto& p : letters)
        withLetter(cr, p, size, stroke(palette::kWhite, 1, 2 * (fatten + rim)));
    for (const auto& p : letters) {
        const Colour dark = style::outlineFor(p.colour);
        withLetter(cr, p, size, stroke(dark, 1, 2 * (fatten + outline)));
        withLetter(cr, p, size, [&](cairo_t* c) {
            // Letter coordinates have the baseline at 0 and y pointing down, so the top of the
            // letter is negative.
            const double top = -w.capHeight * size * 1.05;
            cairo_pattern_t* gradient = cairo_pattern_create_linear(0, top, 0, 4);
            const Colour light = lighter(p.colour, 0.35), shade = darker(p.colour, 0.12);
            cairo_pattern_add_color_stop_rgb(gradient, 0, light.r, light.g, light.b);
            cairo_pattern_add_color_stop_rgb(gradient, 0.5, p.colour.r, p.colour.g, p.colour.b);
            cairo_pattern_add_color_stop_rgb(gradient, 1, shade.r, shade.g, shade.b);
            cairo_set_source(c, gradient);
            cairo_set_line_width(c, 2 * fatten);
            cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke_preserve(c);
            // The path is kept once more because the clip below is made from it; that clip ends
            // with the restore in withLetter.
            cairo_fill_preserve(c);
            cairo_pattern_destroy(gradient);
            // A glossy streak over the upper half of the letter.
            cairo_clip(c);
            style::paintGloss(c, p.letter->advance * size * 0.38, top * 0.62, p.letter->advance * size * 0.32,
                              size * 0.09, -0.2, 0.65);
        });
    }
    // The twinkles come last so that they lie over the letters.
    paintTwinkle(cr, left + 6, baseline - w.capHeight * size - 6, 16);
    paintTwinkle(cr, width - 36, baseline - w.capHeight * size * 0.85, 12);
    paintTwinkle(cr, width - 60, baseline + 8, 9, 0.85);
}

} // namespace

void addTitle(PictureList& list) {
    list.push_back({"zanthorel.png", kWidth, kHeight, paintTitle});
}

} // namespace content::ui
