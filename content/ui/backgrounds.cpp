// The two full-screen backgrounds: "bg.png" for the menus (a sunny garden
// meadow) and "backgrounds_ipad.png" for the play screens, whose middle stays
// calm and pale so the puzzle reads well. Both are one scene description
// painted by the same code; only the data differ.
//
// Each picture is the 1024 x 768 design area plus the transparent border on
// every side, so that, centred on the screen, the border falls just outside it.

#include "catalogue/design_area.h"
#include "content/common/png.h"
#include "content/common/rng.h"
#include "content/common/style.h"
#include "content/ui/ui_picture.h"
#include "content/ui/ui_shapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace content::ui {
namespace {

constexpr double kWidth = zanthorel::kDesignWidth, kHeight = zanthorel::kDesignHeight;

// A position and a factor for the shared puff pattern, so clouds differ in size but not in shape.
struct Cloud {
    double x, y, scale;
};

// The scene table fills these fields by position, so their order must not change without changing
// the table.
struct Hill {
    double base; // mean height of the top edge (y down)
    // Amplitude is in design units, wavelength is the width of one full main wave and phase is in
    // radians. A wavelength of 780 shows about 1.3 waves across a width of 1024.
    double amplitude, wavelength, phase;
    double ripple; // a second, shorter wave on top
    Colour top, bottom;
};

struct Tree {
    // Index into the scene's hills, counted from 0 at the back. An index with no matching hill
    // means the tree is silently not painted.
    int hill; // stands on this hill
    double x, size;
};

struct Scene {
    // Both the picture's file name and the seed of its random numbers, so renaming a scene also
    // rearranges its grass, flowers and apples.
    const char* name;
    Colour skyTop, skyLow;
    double sunX, sunY, sunRadius;
    bool sunFace;
    int sunRays;
    // Opacity of the rays at the sun's edge, from where they fade to nothing.
    double rayStrength;
    std::vector<Cloud> clouds;
    std::vector<Hill> hills; // back to front
    std::vector<Tree> trees;
    int flowers;       // on the front hill
    double calmCentre; // strength of the pale light over the middle
    double calmRadius;
};

// The one source for a hill's edge: outline, grass, trees and flowers all call it, so they stay
// together when a hill changes. The ripple runs 2.65 times per main wave, so the crest does not
// simply repeat. For the rear hill of bg.png at x = 0 it gives 455 + 26 sin 0.8 + 6 sin 1.68,
// about 479.6; the result never leaves base plus or minus amplitude plus ripple.
double hillTop(const Hill& hill, double x) {
    return hill.base + hill.amplitude * std::sin(x / hill.wavelength * 2 * M_PI + hill.phase) +
           hill.ripple * std::sin(x / hill.wavelength * 5.3 * M_PI + hill.phase * 2.1);
}

// Adds to the current path, so callers clear it first. The shape runs 4 units past the left, right
// and bottom of the design area to keep its closing edges out of view.
void hillPath(cairo_t* cr, const Hill& hill) {
    cairo_move_to(cr, -4, kHeight + 4);
    for (double x = -4; x <= kWidth + 4; x += 4)
        cairo_line_to(cr, x, hillTop(hill, x));
    cairo_line_to(cr, kWidth + 4, kHeight + 4);
    cairo_close_path(cr);
}

void paintSky(cairo_t* cr, const Scene& scene) {
    cairo_rectangle(cr, -4, -4, kWidth + 8, kHeight + 8);
    // The blend ends at 0.7 of the height, 537.6 of 768, so the low colour is reached well above
    // the bottom edge.
    style::fillLinear(cr, scene.skyTop, scene.skyLow, 0, 0, 0, kHeight * 0.7);
    cairo_new_path(cr);
}

// The reach of 1400 exceeds the design area's diagonal of 1280, so rays cross the whole picture
// wherever in it the sun stands.
void paintSunRays(cairo_t* cr, const Scene& scene) {
    // Wide, faint wedges of light across the sky.
    const double reach = 1400;
    cairo_pattern_t* fade =
        cairo_pattern_create_radial(scene.sunX, scene.sunY, scene.sunRadius, scene.sunX, scene.sunY, reach);
    cairo_pattern_add_color_stop_rgba(fade, 0, 1, 1, 0.9, scene.rayStrength);
    cairo_pattern_add_color_stop_rgba(fade, 1, 1, 1, 0.9, 0);
    for (int i = 0; i < scene.sunRays; ++i) {
        // Each wedge fills 45 percent of its share of the circle. With 16 rays the spacing is 22.5
        // degrees and a wedge is about 10 wide; the added 0.2 radians turns the whole fan.
        const double a = i * 2 * M_PI / scene.sunRays + 0.2, half = M_PI / scene.sunRays * 0.45;
        cairo_move_to(cr, scene.sunX, scene.sunY);
        cairo_line_to(cr, scene.sunX + reach * std::cos(a - half), scene.sunY + reach * std::sin(a - half));
        cairo_line_to(cr, scene.sunX + reach * std::cos(a + half), scene.sunY + reach * std::sin(a + half));
        cairo_close_path(cr);
    }
    cairo_set_source(cr, fade);
    cairo_fill(cr);
    cairo_pattern_destroy(fade);
}

void paintSun(cairo_t* cr, const Scene& scene) {
    const double x = scene.sunX, y = scene.sunY, r = scene.sunRadius;
    // The glow starts at 0.8 of the radius, under the disc painted next, so no gap can show at the
    // rim. For a radius of 62 it fades out at about 136.
    cairo_pattern_t* glow = cairo_pattern_create_radial(x, y, r * 0.8, x, y, r * 2.2);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.95, 0.6, 0.6);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.95, 0.6, 0);
    cairo_set_source(cr, glow);
    cairo_arc(cr, x, y, r * 2.2, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);

    const Colour body = palette::kSun;
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    style::fillSoft(cr, lighter(body, 0.1), x - r, y - r, 2 * r, 2 * r);
    style::strokeOutline(cr, mix(style::outlineFor(palette::kOrange), body, 0.35), r * 0.05);
    cairo_new_path(cr);
    style::paintGloss(cr, x - r * 0.35, y - r * 0.42, r * 0.4, r * 0.22, -0.5, 0.6);
    if (!scene.sunFace) return;

    // A sleepy, happy face: closed arcs for eyes, a wide smile, rosy cheeks.
    const Colour ink = style::outlineFor(palette::kOrange);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, r * 0.08);
    setColour(cr, ink);
    for (int side : {-1, 1}) {
        cairo_new_path(cr);
        // Angles grow clockwise on screen because y points down. This arc passes over the top of
        // its circle and makes a closed lid, while the smile below uses 0.2 to 0.8 pi and passes
        // through the bottom.
        cairo_arc(cr, x + side * r * 0.33, y - r * 0.05, r * 0.14, M_PI * 1.1, M_PI * 1.9);
        cairo_stroke(cr);
        setColour(cr, palette::kPink, 0.7);
        cairo_arc(cr, x + side * r * 0.55, y + r * 0.22, r * 0.14, 0, 2 * M_PI);
        cairo_fill(cr);
        // The cheek changed the colour, and the next eye and the smile need the ink again.
        setColour(cr, ink);
    }
    cairo_arc(cr, x, y + r * 0.12, r * 0.38, M_PI * 0.2, M_PI * 0.8);
    cairo_stroke(cr);
}

// Each puff is an x offset, a y offset and a radius. For the cloud at 150, 110 with scale 0.85,
// the first puff is centred at 90.5, 118.5 with radius 32.3.
void cloudPath(cairo_t* cr, const Cloud& c) {
    // Puffs of a fixed pattern, scaled per cloud.
    static constexpr double kPuffs[][3] = {{-70, 10, 38}, {-30, -18, 50}, {25, -28, 58}, {72, 0, 42},
                                           {10, 18, 46},  {-40, 24, 34},  {55, 24, 32}};
    for (const auto& p : kPuffs) {
        // Without a new sub-path cairo would join each circle to the one before with a line, which
        // the stroke would show.
        cairo_new_sub_path(cr);
        cairo_arc(cr, c.x + p[0] * c.scale, c.y + p[1] * c.scale, p[2] * c.scale, 0, 2 * M_PI);
    }
}

void paintCloud(cairo_t* cr, const Cloud& c) {
    cairo_save(cr);
    // The puffs overlap, and the even-odd rule would leave holes where two of them meet. The
    // restore at the end puts the previous rule back.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // The outline is a wider copy underneath, so inner puff edges never show.
    cairo_new_path(cr);
    cloudPath(cr, c);
    cairo_set_source_rgba(cr, 0.55, 0.70, 0.88, 0.9);
    // The fill hides the inner half of this stroke: scale 0.5 gives a width of 3.5, of which 1.75
    // stays visible. The added 1 keeps the rim of small clouds from vanishing.
    cairo_set_line_width(cr, 5 * c.scale + 1);
    cairo_stroke_preserve(cr);
    cairo_pattern_t* shade = cairo_pattern_create_linear(0, c.y - 80 * c.scale, 0, c.y + 60 * c.scale);
    cairo_pattern_add_color_stop_rgb(shade, 0, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(shade, 0.6, 0.97, 0.98, 1);
    cairo_pattern_add_color_stop_rgb(shade, 1, 0.82, 0.89, 0.97);
    cairo_set_source(cr, shade);
    cairo_fill(cr);
    cairo_pattern_destroy(shade);
    style::paintGloss(cr, c.x - 20 * c.scale, c.y - 38 * c.scale, 45 * c.scale, 16 * c.scale, -0.15, 0.8);
    cairo_restore(cr);
}

// Draws body, grass, grain and crest in that order. The generator is shared with the other hills
// and the flowers, so a change in how many numbers are drawn here also changes what is painted
// after it.
void paintHill(cairo_t* cr, const Hill& hill, Rng& rng) {
    cairo_new_path(cr);
    hillPath(cr, hill);
    style::fillLinear(cr, hill.top, hill.bottom, 0, hill.base - hill.amplitude, 0, kHeight);
    cairo_save(cr);
    // Clips to the hill path, which fillLinear has to leave in place; with an empty path the clip
    // would hide all grass and grain.
    cairo_clip(cr);
    // Blades of grass, darker and lighter than the hill, densest near the top edge.
    const int blades = static_cast<int>((kHeight - hill.base) * 2.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < blades; ++i) {
        const double x = rng.range(-4, kWidth + 4);
        // The power pushes blades towards the crest, as a draw of 0.5 becomes about 0.33. The
        // extra 40 lets some blades root below the bottom edge with their tips still reaching up.
        const double y = hillTop(hill, x) + std::pow(rng.uniform(), 1.6) * (kHeight - hill.base + 40);
        // About 0 at the base height and 1 at the bottom, slightly negative where the crest rises
        // above its base; hence the clamp in the length below. The added 1 keeps the divisor from
        // being zero for a base at the bottom edge.
        const double depth = (y - hill.base) / (kHeight - hill.base + 1);
        const double len = 5 + 9 * std::max(0.0, depth) * rng.range(0.6, 1.2);
        const bool light = rng.uniform() < 0.5;
        setColour(cr, light ? lighter(hill.top, 0.35) : darker(hill.bottom, 0.15), 0.35);
        cairo_set_line_width(cr, 1.6 + depth);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + rng.range(-3, 3), y - len);
        cairo_stroke(cr);
    }
    style::paintGrain(cr, rng, 0, hill.base - hill.amplitude - 10, kWidth, kHeight, 0.05);
    // The clip must be gone before the crest is stroked, or the outer half of its line would be
    // cut off.
    cairo_restore(cr);
    // A sunlit rim and a soft outline along the crest.
    cairo_new_path(cr);
    // The rim runs 3 units below the crest so that it shows beneath the outline drawn after it.
    // With an empty path, the first cairo_line_to just sets the starting point.
    for (double x = -4; x <= kWidth + 4; x += 4)
        cairo_line_to(cr, x, hillTop(hill, x) + 3);
    setColour(cr, lighter(hill.top, 0.45), 0.6);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    for (double x = -4; x <= kWidth + 4; x += 4)
        cairo_line_to(cr, x, hillTop(hill, x));
    setColour(cr, style::outlineFor(hill.top), 0.45);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
}

void paintTree(cairo_t* cr, const Scene& scene, const Tree& tree) {
    // The foot sits a tenth of the tree's size below the crest, 12 units for a size of 120, so the
    // trunk stands in the grass and not on the edge.
    const double groundY = hillTop(scene.hills[static_cast<size_t>(tree.hill)], tree.x) + tree.size * 0.1;
    const double s = tree.size;
    style::paintGroundShadow(cr, tree.x, groundY, s * 0.5, s * 0.09, 0.25);
    const PathFn trunk = [&](cairo_t* c) {
        cairo_move_to(c, tree.x - s * 0.08, groundY);
        cairo_curve_to(c, tree.x - s * 0.05, groundY - s * 0.3, tree.x - s * 0.06, groundY - s * 0.5,
                       tree.x - s * 0.04, groundY - s * 0.7);
        cairo_line_to(c, tree.x + s * 0.05, groundY - s * 0.7);
        cairo_curve_to(c, tree.x + s * 0.06, groundY - s * 0.5, tree.x + s * 0.05, groundY - s * 0.3,
                       tree.x + s * 0.09, groundY);
        cairo_close_path(c);
    };
    paintBody(cr, trunk, palette::kStem, tree.x - s * 0.1, groundY - s * 0.7, s * 0.2, s * 0.7, 2.5);
    // The crown's lowest puffs reach down to 0.39 of the size above the ground, which hides the
    // trunk's flat top at 0.7.
    const double cy = groundY - s * 0.85;
    const PathFn crown = [&](cairo_t* c) {
        static constexpr double kPuffs[][3] = {
            {0, -0.18, 0.34}, {-0.28, 0.02, 0.28}, {0.28, 0.0, 0.3}, {-0.12, 0.16, 0.3}, {0.14, 0.16, 0.3}};
        for (const auto& p : kPuffs) {
            cairo_new_sub_path(c);
            cairo_arc(c, tree.x + p[0] * s, cy + p[1] * s, p[2] * s, 0, 2 * M_PI);
        }
    };
    cairo_new_path(cr);
    crown(cr);
    // Stroked before the fill, on the same path, so the fill covers the lines where puffs cross
    // and only the outer edge remains.
    style::strokeOutline(cr, style::outlineFor(palette::kLeaf), 5);
    style::fillSoft(cr, palette::kLeaf, tree.x - s * 0.6, cy - s * 0.55, s * 1.2, s);
    cairo_new_path(cr);
    style::paintGloss(cr, tree.x - s * 0.15, cy - s * 0.3, s * 0.22, s * 0.1, -0.4, 0.45);
    // A few red apples in the crown.
    Rng rng(std::string(scene.name) + "tree" + std::to_string(tree.x));
    // The apples have a generator of their own, seeded with scene name and tree position. Adding
    // or moving a tree therefore leaves the grass, the flowers and the other trees' apples as they
    // were.
    for (int i = 0; i < 5; ++i) {
        const double ax = tree.x + rng.range(-0.4, 0.4) * s, ay = cy + rng.range(-0.25, 0.3) * s;
        cairo_arc(cr, ax, ay, s * 0.05, 0, 2 * M_PI);
        style::fillSoft(cr, palette::kRed, ax - s * 0.05, ay - s * 0.05, s * 0.1, s * 0.1);
        style::strokeOutline(cr, style::outlineFor(palette::kRed), 1.5);
        cairo_new_path(cr);
    }
}

void paintFlowers(cairo_t* cr, const Scene& scene, Rng& rng) {
    static const Colour kPetals[] = {palette::kWhite,      palette::kPink,       palette::kYellow,
                                     hexColour("#b58cf0"), hexColour("#ff7a6b"), hexColour("#7fc4ff")};
    // The scene must have at least one hill, as back() on an empty list is undefined.
    const Hill& front = scene.hills.back();
    // Far flowers first, so nearer ones overlap them.
    std::vector<std::array<double, 4>> flowers;
    for (int i = 0; i < scene.flowers; ++i) {
        const double x = rng.range(10, kWidth - 10);
        const double top = hillTop(front, x) + 14;
        // Keeps flowers between 14 below the crest and 8 above the bottom edge, with a slight lean
        // to the front: 0.5 becomes about 0.57. The front hill has to leave room for this; the
        // play screen's crest goes no lower than 740, so its flowers start at 754 at the latest,
        // above the limit of 760.
        const double y = top + std::pow(rng.uniform(), 0.8) * (kHeight - 8 - top);
        // y comes first because arrays compare element by element, so the sort goes by depth. The
        // bound of 6 must match the number of petal colours; the index survives as a double and is
        // cast back when painting.
        flowers.push_back({y, x, static_cast<double>(rng.below(6)), rng.range(0, 1.2)});
    }
    std::sort(flowers.begin(), flowers.end());
    for (const auto& [y, x, colour, turn] : flowers) {
        // The size grows from about 5 at the hill's base height to nearly 12 at the bottom, which
        // gives the meadow its depth.
        const double depth = (y - front.base) / (kHeight - front.base);
        paintFlower(cr, x, y, 5 + 7 * depth, kPetals[static_cast<int>(colour)], turn);
    }
}

void paintCalmCentre(cairo_t* cr, const Scene& scene) {
    // A strength of zero leaves the picture untouched, and the scene's radius is then never used.
    if (scene.calmCentre <= 0) return;
    cairo_pattern_t* light =
        cairo_pattern_create_radial(kWidth / 2, kHeight / 2, 0, kWidth / 2, kHeight / 2, scene.calmRadius);
    cairo_pattern_add_color_stop_rgba(light, 0, 1, 1, 1, scene.calmCentre);
    cairo_pattern_add_color_stop_rgba(light, 0.6, 1, 1, 1, scene.calmCentre * 0.6);
    cairo_pattern_add_color_stop_rgba(light, 1, 1, 1, 1, 0);
    cairo_set_source(cr, light);
    // Painting the whole surface is enough, as the gradient is fully transparent from the radius
    // outwards. With 0.28 the light falls to 0.168 at six tenths of the way.
    cairo_paint(cr);
    cairo_pattern_destroy(light);
}

// Paints from back to front, with each tree right after its own hill so that nearer hills cover
// its foot. The pale light comes last to soften everything beneath it. One generator runs through
// hills and flowers, so their order also decides the random picture.
void paintScene(cairo_t* cr, const Scene& scene) {
    Rng rng(scene.name);
    // Moves the origin past the border, so the painters below can work in plain design
    // coordinates.
    cairo_translate(cr, kTransparentBorder, kTransparentBorder);
    paintSky(cr, scene);
    paintSunRays(cr, scene);
    paintSun(cr, scene);
    for (const Cloud& cloud : scene.clouds)
        paintCloud(cr, cloud);
    for (size_t i = 0; i < scene.hills.size(); ++i) {
        paintHill(cr, scene.hills[i], rng);
        for (const Tree& tree : scene.trees)
            if (static_cast<size_t>(tree.hill) == i) paintTree(cr, scene, tree);
    }
    paintFlowers(cr, scene, rng);
    paintCalmCentre(cr, scene);
}

const std::vector<Scene>& scenes() {
    // Static because the picture list keeps references to these scenes. In a tree the first number
    // picks the hill: {1, 935, 150} stands on the hill with base 535, behind the one with base
    // 625.
    static const std::vector<Scene> kScenes = {
        {.name = "bg.png",
         .skyTop = hexColour("#3d9be9"),
         .skyLow = hexColour("#c9ecff"),
         .sunX = 905,
         .sunY = 105,
         .sunRadius = 62,
         .sunFace = true,
         .sunRays = 14,
         .rayStrength = 0.32,
         .clouds = {{150, 110, 0.85}, {560, 70, 0.7}, {760, 210, 0.55}, {330, 250, 0.5}},
         .hills = {{455, 26, 780, 0.8, 6, hexColour("#b4e38c"), hexColour("#8fcf6b")},
                   {535, 30, 620, 2.6, 8, hexColour("#8ed45a"), hexColour("#5fb53d")},
                   {625, 24, 900, 4.1, 6, hexColour("#6cc944"), hexColour("#3f9c2c")}},
         .trees = {{0, 95, 120}, {1, 935, 150}, {0, 770, 80}},
         .flowers = 70,
         .calmCentre = 0,
         .calmRadius = 0},
        {.name = "backgrounds_ipad.png",
         .skyTop = hexColour("#6cb6ee"),
         .skyLow = hexColour("#e4f6ff"),
         .sunX = 40,
         .sunY = 30,
         .sunRadius = 90,
         .sunFace = false,
         .sunRays = 16,
         .rayStrength = 0.14,
         .clouds = {{250, 60, 0.55}, {840, 150, 0.5}, {620, 40, 0.4}},
         .hills = {{620, 18, 900, 1.2, 4, hexColour("#c6eaa4"), hexColour("#a9dc86")},
                   {680, 20, 700, 3.0, 5, hexColour("#a0dc74"), hexColour("#7cc558")},
                   {722, 14, 1000, 4.4, 4, hexColour("#82cf58"), hexColour("#58ad3a")}},
         .trees = {},
         .flowers = 36,
         .calmCentre = 0.28,
         .calmRadius = 460},
    };
    return kScenes;
}

} // namespace

// Only registers the pictures; painting happens when the stored function is called. It holds its
// scene by reference, which stays valid because scenes() returns a static list, and it ignores the
// two size arguments since the scene has fixed dimensions.
void addBackgrounds(PictureList& list) {
    for (const Scene& scene : scenes())
        list.push_back({scene.name, static_cast<int>(kWidth) + 2 * kTransparentBorder,
                        static_cast<int>(kHeight) + 2 * kTransparentBorder,
                        [&scene](cairo_t* cr, double, double) { paintScene(cr, scene); }});
}

} // namespace content::ui
