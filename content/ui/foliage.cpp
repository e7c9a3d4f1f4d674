// The main screen's grass and leaves: two grass tufts that sway from their
// bottom edge ("grass.png", "grass1.png"), three leafy sprigs that hang in
// from the top-left corner and rock about their left end ("leaf-3.png",
// "leaf2.png", "leaf1.png"), and a still bush in the bottom-right corner
// ("leaf.png"). Every sprite is data: sizes, blade and leaf layouts, colours.

#include "content/common/rng.h"
#include "content/common/style.h"
#include "content/ui/ui_picture.h"
#include "content/ui/ui_shapes.h"

#include <cmath>
#include <string>
#include <vector>

namespace content::ui {
namespace {

struct Grass {
    const char* name;
    int width, height;
    int blades;
    double shortest, tallest;   // blade heights, pixels
    double leftRise, rightRise; // how tall the tuft is at its ends (0 ... 1 of the middle)
    int flowers;
};

struct LeafPlacement {
    double x, y, angle, length, width, bend;
    Colour colour;
};

struct Sprig {
    const char* name;
    int width, height;
    double twigEnd; // the twig runs from the anchor at the left edge to here
    std::vector<LeafPlacement> leaves;
};

const Colour kDeep = hexColour("#2f8f2a"), kFresh = hexColour("#58c23c"), kLime = hexColour("#8ad64a"),
             kDark = hexColour("#2a7a33"), kSpring = hexColour("#6fce45");

const Grass kGrasses[] = {
    {"grass.png", 640, 300, 46, 110, 250, 1.0, 0.5, 4},
    {"grass1.png", 500, 240, 38, 90, 200, 0.55, 1.0, 3},
};

// Sprig leaves are placed relative to the anchor at the middle of the left edge.
const std::vector<Sprig>& sprigs() {
    static const std::vector<Sprig> kSprigs = {
        {"leaf-3.png",
         360,
         240,
         60,
         {{40, 4, 0.6, 140, 58, 0.1, kDeep}, {52, -2, 0.06, 290, 118, 0.3, kFresh}}},
        {"leaf2.png",
         340,
         240,
         50,
         {{30, -4, -0.55, 135, 56, -0.15, kSpring}, {44, 4, 0.12, 270, 110, 0.25, kLime}}},
        {"leaf1.png",
         340,
         240,
         45,
         {{36, 2, 0.65, 130, 52, 0.2, kFresh}, {40, -4, 0.08, 280, 112, -0.3, kDeep}}},
        // The corner bush: broad leaves fanning up from one root near the bottom.
        {"leaf.png",
         270,
         220,
         0,
         {{135, 100, -2.55, 130, 64, -0.2, kDark},
          {135, 100, -0.59, 125, 62, 0.2, kDark},
          {135, 100, -2.05, 150, 72, -0.15, kDeep},
          {135, 100, -1.09, 150, 72, 0.15, kDeep},
          {135, 100, -1.57, 170, 78, 0.1, kFresh},
          {131, 100, -2.85, 100, 52, -0.1, kSpring},
          {139, 100, -0.29, 100, 52, 0.1, kSpring}}},
    };
    return kSprigs;
}

void bladePath(cairo_t* cr, double x, double base, double width, double height, double lean) {
    const double tipX = x + lean, tipY = base - height;
    cairo_move_to(cr, x - width / 2, base);
    cairo_curve_to(cr, x - width * 0.4, base - height * 0.55, tipX - lean * 0.35 - width * 0.1,
                   tipY + height * 0.2, tipX, tipY);
    cairo_curve_to(cr, tipX - lean * 0.3 + width * 0.15, tipY + height * 0.25, x + width * 0.45,
                   base - height * 0.5, x + width / 2, base);
    cairo_close_path(cr);
}

void paintGrass(cairo_t* cr, const Grass& g) {
    Rng rng(g.name);
    const double w = g.width, h = g.height, base = h - 2;
    // Profile of the tuft: tallest in the middle, lower toward each end.
    auto rise = [&](double x) {
        const double t = x / w;
        const double end = t < 0.5 ? g.leftRise : g.rightRise;
        const double k = std::sin(t * M_PI);
        return end + (1 - end) * k;
    };
    // Two passes: a darker row behind, a fresher row in front.
    for (int layer = 0; layer < 2; ++layer) {
        const Colour root = layer == 0 ? darker(kDeep, 0.15) : kDeep;
        const Colour tip = layer == 0 ? kFresh : kLime;
        for (int i = 0; i < g.blades; ++i) {
            const double x = 12 + (w - 24) * (i + rng.uniform()) / g.blades;
            const double height =
                (g.shortest + (g.tallest - g.shortest) * rng.uniform()) * rise(x) * (layer == 0 ? 1.0 : 0.78);
            const double width = rng.range(26, 42);
            const double lean = rng.range(-0.35, 0.35) * height;
            cairo_new_path(cr);
            bladePath(cr, x, base + 4, width, std::min(height, h - 8), lean);
            style::fillLinear(cr, root, tip, 0, base, 0, base - height);
            style::strokeOutline(cr, style::outlineFor(kDeep), 2.4);
            cairo_new_path(cr);
        }
        if (layer == 1)
            for (int i = 0; i < g.flowers; ++i) {
                // Daisies on thin stems among the blades.
                const double x = w * (i + 0.5) / g.flowers + rng.range(-20, 20);
                const double top = base - g.shortest * rise(x) * rng.range(0.8, 1.0);
                cairo_move_to(cr, x, base);
                cairo_curve_to(cr, x - 6, base - (base - top) * 0.5, x + 6, top + 20, x, top);
                style::strokeOutline(cr, style::outlineFor(kDeep), 5);
                setColour(cr, kFresh);
                cairo_set_line_width(cr, 2.5);
                cairo_stroke(cr);
                const Colour petals = i % 2 == 0 ? palette::kWhite : palette::kPink;
                paintFlower(cr, x, top, rng.range(13, 17), petals, rng.range(0, 1));
            }
    }
    // A mound that closes the bottom edge.
    cairo_new_path(cr);
    cairo_move_to(cr, 6, h);
    for (double x = 6; x <= w - 6; x += 4)
        cairo_line_to(cr, x, base - 18 - 8 * std::sin(x / 37) * std::sin(x / 11));
    cairo_line_to(cr, w - 6, h);
    cairo_close_path(cr);
    style::fillLinear(cr, kFresh, kDeep, 0, base - 30, 0, h);
    style::strokeOutline(cr, style::outlineFor(kDeep), 2.4);
    cairo_new_path(cr);
}

void paintSprig(cairo_t* cr, const Sprig& s) {
    const double anchorY = s.height / 2.0;
    if (s.twigEnd > 0) {
        cairo_move_to(cr, 3, anchorY);
        cairo_curve_to(cr, s.twigEnd * 0.4, anchorY - 4, s.twigEnd * 0.7, anchorY + 4, s.twigEnd,
                       anchorY - 2);
        style::strokeOutline(cr, style::outlineFor(palette::kStem), 9);
        setColour(cr, lighter(palette::kStem, 0.15));
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
    }
    for (const LeafPlacement& l : s.leaves)
        paintLeaf(cr, l.x, anchorY + l.y, l.angle, l.length, l.width, l.bend, l.colour);
}

} // namespace

void addFoliage(PictureList& list) {
    for (const Grass& g : kGrasses)
        list.push_back({g.name, g.width, g.height, [&g](cairo_t* cr, double, double) { paintGrass(cr, g); }});
    for (const Sprig& s : sprigs())
        list.push_back({s.name, s.width, s.height, [&s](cairo_t* cr, double, double) { paintSprig(cr, s); }});
}

} // namespace content::ui
