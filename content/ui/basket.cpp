#include "content/ui/basket.h"

#include "catalogue/level_catalogue.h"
#include "content/common/style.h"
#include "content/ui/ui_shapes.h"

#include <cmath>
#include <stdexcept>

namespace content::ui {
namespace {

const Colour kWicker = hexColour("#d9954a");
const Colour kWickerLight = hexColour("#f2c27a");

int levelNamed(Category category, const std::string& name) {
    const auto levels = category == Category::Fruit ? zanthorel::fruitLevels() : zanthorel::vegetableLevels();
    for (const auto& level : levels)
        if (name == level.name) return level.number;
    throw std::runtime_error("basket: no catalogue item named " + name);
}

// Where the items sit, as fractions of the basket width from its middle
// (x), of the height above the rim (y, negative is higher) and the item's box.
struct Slot {
    double x, y, size;
};
constexpr Slot kSlots[] = {{-0.22, -0.28, 0.46}, {0.22, -0.28, 0.46}, {0.0, -0.36, 0.48},
                           {-0.28, -0.07, 0.4},  {0.28, -0.07, 0.4},  {0.0, -0.05, 0.42}};

} // namespace

void paintBasket(cairo_t* cr, Category category, const std::vector<std::string>& names, double cx, double cy,
                 double width, double height) {
    const double rimY = cy + height * 0.08, rx = width * 0.47, ry = height * 0.08;
    const double bottomY = cy + height * 0.5 - 6;
    const Colour outline = style::outlineFor(kWicker);

    // The handle, behind everything else.
    cairo_new_path(cr);
    cairo_arc(cr, cx, rimY, rx * 0.82, M_PI, 2 * M_PI);
    style::strokeOutline(cr, outline, width * 0.07);
    setColour(cr, kWickerLight);
    cairo_set_line_width(cr, width * 0.045);
    cairo_stroke(cr);

    // The dark inside, seen over the back of the rim.
    cairo_save(cr);
    cairo_translate(cr, cx, rimY);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    setColour(cr, darker(kWicker, 0.45));
    cairo_fill_preserve(cr);
    style::strokeOutline(cr, outline, 4);
    cairo_new_path(cr);

    for (size_t i = 0; i < names.size() && i < std::size(kSlots); ++i) {
        const Slot& s = kSlots[i];
        const double box = s.size * width;
        paintItem(cr, category, levelNamed(category, names[i]), cx + s.x * width, rimY + s.y * height, box,
                  box);
    }

    // The front of the basket: rim edge down to a narrower flat bottom.
    const PathFn body = [&](cairo_t* c) {
        cairo_move_to(c, cx - rx, rimY);
        cairo_curve_to(c, cx - rx, rimY + (bottomY - rimY) * 0.6, cx - rx * 0.8, bottomY, cx - rx * 0.6,
                       bottomY);
        cairo_line_to(c, cx + rx * 0.6, bottomY);
        cairo_curve_to(c, cx + rx * 0.8, bottomY, cx + rx, rimY + (bottomY - rimY) * 0.6, cx + rx, rimY);
        // Along the front half of the rim, back to the start.
        cairo_save(c);
        cairo_translate(c, cx, rimY);
        cairo_scale(c, rx, ry);
        cairo_arc(c, 0, 0, 1, 0, M_PI);
        cairo_restore(c);
        cairo_close_path(c);
    };
    paintSoftShadow(cr, body, 0, 5, 4, 0.25);
    cairo_new_path(cr);
    body(cr);
    style::fillSoft(cr, kWicker, cx - rx, rimY, 2 * rx, bottomY - rimY);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    // Weave: rows of short bars, every other row shifted by half a bar.
    const double rowHeight = (bottomY - rimY) / 5.5, bar = width * 0.09;
    for (int row = 0; row < 7; ++row) {
        const double y = rimY + ry * 0.6 + row * rowHeight;
        for (double x = cx - rx - bar + (row % 2) * bar / 2; x < cx + rx + bar; x += bar) {
            cairo_new_path(cr);
            roundedRectPath(cr, x + 2, y, bar - 4, rowHeight * 0.62, rowHeight * 0.3);
            setColour(cr, kWickerLight, 0.55);
            cairo_fill_preserve(cr);
            setColour(cr, darker(kWicker, 0.3), 0.6);
            cairo_set_line_width(cr, 1.4);
            cairo_stroke(cr);
        }
    }
    cairo_restore(cr);
    style::strokeOutline(cr, outline, 4);
    cairo_new_path(cr);

    // The front rim: a rounded band over the top edge.
    cairo_save(cr);
    cairo_translate(cr, cx, rimY);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0.05, M_PI - 0.05);
    cairo_restore(cr);
    style::strokeOutline(cr, outline, height * 0.075);
    setColour(cr, kWickerLight);
    cairo_set_line_width(cr, height * 0.05);
    cairo_stroke(cr);
    style::paintGloss(cr, cx - rx * 0.45, rimY + ry * 1.6, rx * 0.25, ry * 0.35, 0.1, 0.45);
}

} // namespace content::ui
