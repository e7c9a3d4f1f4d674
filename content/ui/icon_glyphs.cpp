/*
 * Builds the symbols of the round buttons as short lists of pieces and paints them with cairo.
 * paintGlyph gets the list from piecesOf, whose builders return closures that append outlines
 * scaled by the button radius r, so nothing is drawn while the list is made. The painter then
 * replays those closures for shadow, outline and fill, finishing layer 0 before it starts layer 1.
 * inkPiece does the two flat passes, and paintGlyph does the gradient fill itself.
 */
#include "content/ui/icon_glyphs.h"

#include "content/ui/lettering.h"
#include "content/ui/ui_shapes.h"

#include <cmath>
#include <vector>

namespace content::ui {
namespace {

// A glyph is a few pieces, filled or stroked. Pieces of one layer get their
// shadow, outline and fill together, so outlines never cut across a piece of
// the same layer; a later layer (the red cross) lies wholly on top.
struct Piece {
    // Runs three times per paint, so it must only append to the current path; the caller clears
    // the path first and does the painting. The builders capture by value because their locals are
    // gone by the time the closure is replayed.
    PathFn path;
    double strokeWidth = 0; // 0: fill the path
    Colour colour = palette::kWhite;
    // paintGlyph loops over layers 0 and 1 only, so a piece with another value would not be drawn.
    int layer = 0;
};

// Points are offsets from the centre in units of r. The new sub-path drops the current point, so
// the first line_to acts as a move_to and no line runs in from earlier path data.
void polygon(cairo_t* cr, double cx, double cy, double r,
             std::initializer_list<std::pair<double, double>> points) {
    cairo_new_sub_path(cr);
    for (const auto& [x, y] : points)
        cairo_line_to(cr, cx + x * r, cy + y * r);
    cairo_close_path(cr);
}

std::vector<Piece> gear(double cx, double cy, double r) {
    return {{[=](cairo_t* cr) {
        constexpr int kTeeth = 8;
        const double outer = r * 0.66, root = r * 0.5, step = 2 * M_PI / kTeeth;
        cairo_new_sub_path(cr);
        for (int i = 0; i < kTeeth; ++i) {
            const double a = i * step;
            // cairo_arc joins itself to the previous point with a straight line, and these joins
            // form the tooth flanks. With 8 teeth the step is 45 degrees: root up to -13.5, tip
            // from -9 to 9, root again from 13.5.
            cairo_arc(cr, cx, cy, root, a - step * 0.5, a - step * 0.3);
            cairo_arc(cr, cx, cy, outer, a - step * 0.2, a + step * 0.2);
            cairo_arc(cr, cx, cy, root, a + step * 0.3, a + step * 0.5);
        }
        cairo_close_path(cr);
        // The hole runs the other way round, so the winding fill leaves it open.
        cairo_new_sub_path(cr);
        cairo_arc_negative(cr, cx, cy, r * 0.2, 2 * M_PI, 0);
        cairo_close_path(cr);
    }}};
}

std::vector<Piece> menu(double cx, double cy, double r) {
    return {{[=](cairo_t* cr) {
        // Two sides and the gap add up to 0.94 r, so the grid runs from -0.47 r to 0.47 r about
        // the centre.
        const double side = r * 0.4, gap = r * 0.14;
        for (int row = 0; row < 2; ++row)
            for (int col = 0; col < 2; ++col)
                roundedRectPath(cr, cx - side - gap / 2 + col * (side + gap),
                                cy - side - gap / 2 + row * (side + gap), side, side, side * 0.25);
    }}};
}

std::vector<Piece> speaker(double cx, double cy, double r, bool waves) {
    // The body spans -0.42 to 0.2 before the shift. With waves it ends at 0.08 r, leaving room for
    // the arcs; without them it ends at 0, clear of the cross that speakerOff centres at 0.38 r.
    const double shift = waves ? -0.12 : -0.2;
    std::vector<Piece> pieces = {{[=](cairo_t* cr) {
        polygon(cr, cx + shift * r, cy, r,
                {{-0.42, -0.2}, {-0.16, -0.2}, {0.2, -0.5}, {0.2, 0.5}, {-0.16, 0.2}, {-0.42, 0.2}});
    }}};
    if (waves)
        for (double radius : {0.24, 0.46})
            pieces.push_back({[=](cairo_t* cr) {
                                  cairo_new_sub_path(cr);
                                  cairo_arc(cr, cx + (shift + 0.22) * r, cy, radius * r, -0.75, 0.75);
                              },
                              r * 0.1});
    return pieces;
}

std::vector<Piece> speakerOff(double cx, double cy, double r) {
    std::vector<Piece> pieces = speaker(cx, cy, r, false);
    const double x = cx + r * 0.38, arm = r * 0.2;
    pieces.push_back({[=](cairo_t* cr) {
                          cairo_move_to(cr, x - arm, cy - arm);
                          cairo_line_to(cr, x + arm, cy + arm);
                          cairo_move_to(cr, x + arm, cy - arm);
                          cairo_line_to(cr, x - arm, cy + arm);
                      },
                      r * 0.14, hexColour("#ff4b3e"), 1});
    return pieces;
}

std::vector<Piece> share(double cx, double cy, double r) {
    const double ax = cx + r * 0.3, ay = cy - r * 0.36, bx = cx - r * 0.32, by = cy, dx = cx + r * 0.3,
                 dy = cy + r * 0.36;
    // The lines are stroked and the discs filled, so they need separate pieces. Sharing layer 0
    // gives both their outlines before either fill, and no edge shows where a line enters a disc.
    return {{[=](cairo_t* cr) {
                 cairo_move_to(cr, ax, ay);
                 cairo_line_to(cr, bx, by);
                 cairo_line_to(cr, dx, dy);
             },
             r * 0.1},
            {[=](cairo_t* cr) {
                for (auto [x, y] : {std::pair{ax, ay}, std::pair{bx, by}, std::pair{dx, dy}}) {
                    cairo_new_sub_path(cr);
                    cairo_arc(cr, x, y, r * 0.16, 0, 2 * M_PI);
                }
            }}};
}

std::vector<Piece> back(double cx, double cy, double r) {
    return {{[=](cairo_t* cr) {
        polygon(cr, cx, cy, r,
                {{-0.56, 0},
                 {-0.04, -0.46},
                 {-0.04, -0.2},
                 {0.5, -0.2},
                 {0.5, 0.2},
                 {-0.04, 0.2},
                 {-0.04, 0.46}});
    }}};
}

std::vector<Piece> question(double cx, double cy, double r) {
    return {{[=](cairo_t* cr) {
        const Word& w = word("?");
        const double size = r * 1.45;
        // Moving the baseline down by half the capital height centres the sign on cy. If capHeight
        // were 0.7 and r 40, size would be 58 and the baseline would lie 20.3 below cy.
        appendWord(cr, w, cx, cy + w.capHeight * size / 2, size);
    }}};
}

std::vector<Piece> piecesOf(Glyph glyph, double cx, double cy, double r) {
    switch (glyph) {
    case Glyph::Gear:
        return gear(cx, cy, r);
    case Glyph::Menu:
        return menu(cx, cy, r);
    case Glyph::Speaker:
        return speaker(cx, cy, r, true);
    case Glyph::SpeakerOff:
        return speakerOff(cx, cy, r);
    case Glyph::Share:
        return share(cx, cy, r);
    case Glyph::Back:
        return back(cx, cy, r);
    case Glyph::Question:
        return question(cx, cy, r);
    }
    // Reached only for a value outside the enumerators; the empty list makes paintGlyph draw
    // nothing.
    return {};
}

// Draws one piece widened by `grow` on each side in a flat colour.
void inkPiece(cairo_t* cr, const Piece& piece, double grow, Colour colour, double alpha) {
    cairo_new_path(cr);
    piece.path(cr);
    setColour(cr, colour, alpha);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    if (piece.strokeWidth > 0) {
        // A stroke straddles its path, so twice `grow` in line width adds `grow` on each side.
        cairo_set_line_width(cr, piece.strokeWidth + 2 * grow);
        cairo_stroke(cr);
        return;
    }
    if (grow > 0) {
        cairo_set_line_width(cr, 2 * grow);
        // The path must survive this stroke because the fill below covers the interior.
        cairo_stroke_preserve(cr);
    }
    cairo_fill(cr);
}

} // namespace

void paintGlyph(cairo_t* cr, Glyph glyph, double cx, double cy, double r, Colour outline) {
    const std::vector<Piece> pieces = piecesOf(glyph, cx, cy, r);
    // The 1.5 floor keeps the edge visible on small faces; it applies below r = 30, while r = 40
    // gives 2.
    const double edge = std::max(1.5, r * 0.05);
    const Colour shadow{0.1, 0.06, 0.14};
    for (int layer = 0; layer < 2; ++layer) {
        cairo_save(cr);
        cairo_translate(cr, 0, r * 0.06);
        for (const Piece& p : pieces)
            if (p.layer == layer) inkPiece(cr, p, edge * 1.6, shadow, 0.3);
        cairo_restore(cr);
        // Outlines for the whole layer go down before its first fill, so the fills then hide the
        // edges where pieces meet. Layer 1 takes its edge from its own colour instead of the
        // button's.
        for (const Piece& p : pieces)
            if (p.layer == layer)
                inkPiece(cr, p, edge, p.layer == 0 ? outline : style::outlineFor(p.colour), 1);
        for (const Piece& p : pieces) {
            if (p.layer != layer) continue;
            // The fill: a faint cool shade toward the bottom keeps white glyphs from looking flat.
            cairo_new_path(cr);
            p.path(cr);
            // The gradient is fixed to the glyph's centre, not to the piece, so neighbouring
            // pieces shade alike at the same height.
            cairo_pattern_t* gradient = cairo_pattern_create_linear(0, cy - r * 0.6, 0, cy + r * 0.6);
            const Colour bottom = mix(p.colour, outline, 0.12);
            cairo_pattern_add_color_stop_rgb(gradient, 0, p.colour.r, p.colour.g, p.colour.b);
            cairo_pattern_add_color_stop_rgb(gradient, 1, bottom.r, bottom.g, bottom.b);
            cairo_set_source(cr, gradient);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            if (p.strokeWidth > 0) {
                cairo_set_line_width(cr, p.strokeWidth);
                cairo_stroke(cr);
            } else {
                cairo_fill(cr);
            }
            cairo_pattern_destroy(gradient);
        }
    }
}

} // namespace content::ui
