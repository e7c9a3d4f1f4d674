// The level-selection buttons: "Fruits_Level_%d.png" for fruit button
// d = 1 ... 46 shows the fruit of level L(d), "Vagitable_Level_%d.png" for
// d = 1 ... 39 shows vegetable d. Each is a raised, glossy tile with the item
// in a pale window and the button number on a tab, sized for the selection
// grid (columns 180 apart, rows 200 apart).

#include "catalogue/level_buttons.h"
#include "catalogue/level_resources.h"
#include "catalogue/resource_name.h"
#include "content/common/output.h"
#include "content/common/style.h"
#include "content/items/item_painter.h"
#include "content/ui/ui_picture.h"
#include "content/ui/ui_shapes.h"

#include <string>

namespace content::ui {
namespace {

constexpr int kWidth = 164, kHeight = 180;

struct ButtonSet {
    const char* pattern;
    Category category;
    Colour rims[5]; // one per grid column
};

const ButtonSet kFruitButtons = {zanthorel::levelResources(Category::Fruit).levelButton,
                                 Category::Fruit,
                                 {hexColour("#ff5e57"), hexColour("#ff9f1c"), hexColour("#ff6fae"),
                                  hexColour("#a66bf0"), hexColour("#f7c325")}};
const ButtonSet kVegetableButtons = {zanthorel::levelResources(Category::Vegetable).levelButton,
                                     Category::Vegetable,
                                     {hexColour("#4cbf3a"), hexColour("#1fb5a8"), hexColour("#8cc928"),
                                      hexColour("#3a96e8"), hexColour("#ff8c3a")}};

void paintButton(cairo_t* cr, const ButtonSet& set, int button, int level) {
    const Colour rim = set.rims[(button - 1) % 5];
    const Colour ink = style::outlineFor(rim);
    const double x = 8, y = 5, w = kWidth - 16, h = kHeight - 30, radius = 30;
    const PathFn tile = [&](cairo_t* c) { roundedRectPath(c, x, y, w, h, radius); };
    paintSoftShadow(cr, tile, 0, 7, 4, 0.35);
    paintBody(cr, tile, rim, x, y, w, h, 4);

    const double wx = x + 11, wy = y + 11, ww = w - 22, wh = h - 30;
    cairo_new_path(cr);
    roundedRectPath(cr, wx, wy, ww, wh, radius - 10);
    cairo_pattern_t* light =
        cairo_pattern_create_radial(wx + ww / 2, wy + wh * 0.42, 4, wx + ww / 2, wy + wh * 0.5, ww * 0.75);
    cairo_pattern_add_color_stop_rgb(light, 0, 1, 1, 0.97);
    cairo_pattern_add_color_stop_rgb(light, 1, 0.98, 0.92, 0.8);
    cairo_set_source(cr, light);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(light);
    style::strokeOutline(cr, ink, 3);
    cairo_new_path(cr);
    // A faint inner shadow under the window's top edge gives it depth.
    cairo_save(cr);
    roundedRectPath(cr, wx, wy, ww, wh, radius - 10);
    cairo_clip(cr);
    cairo_new_path(cr);
    roundedRectPath(cr, wx - 6, wy - 12, ww + 12, 18, 9);
    cairo_set_source_rgba(cr, 0.3, 0.2, 0.1, 0.12);
    cairo_fill(cr);
    cairo_restore(cr);

    const double cx = wx + ww / 2, cy = wy + wh / 2;
    style::paintGroundShadow(cr, cx, wy + wh - 12, ww * 0.32, 6, 0.22);
    paintItem(cr, set.category, level, cx, cy - 2, ww - 16, wh - 14);

    style::paintGloss(cr, x + w * 0.3, y + 6, w * 0.22, 4.5, 0, 0.6);

    // The number tab, hanging over the tile's lower edge.
    const std::string number = std::to_string(button);
    const double tabW = 30 + 16 * number.size(), tabH = 38, tabY = y + h - 24;
    const PathFn tab = [&](cairo_t* c) { roundedRectPath(c, cx - tabW / 2, tabY, tabW, tabH, tabH / 2); };
    paintSoftShadow(cr, tab, 0, 3, 2, 0.3);
    paintBody(cr, tab, darker(rim, 0.08), cx - tabW / 2, tabY, tabW, tabH, 3.5);
    paintLabel(cr, number, cx, tabY + tabH / 2 + 10, 28, palette::kWhite, ink);
}

void addSet(PictureList& list, const ButtonSet& set, zanthorel::Category category) {
    const std::span<const int> levels = zanthorel::buttonLevels(category);
    for (int d = 1; d <= static_cast<int>(levels.size()); ++d) {
        const int level = levels[static_cast<size_t>(d - 1)];
        list.push_back({zanthorel::resourceName(set.pattern, d), kWidth, kHeight,
                        [&set, d, level](cairo_t* cr, double, double) { paintButton(cr, set, d, level); }});
    }
}

} // namespace

void addLevelButtons(PictureList& list) {
    addSet(list, kFruitButtons, zanthorel::Category::Fruit);
    addSet(list, kVegetableButtons, zanthorel::Category::Vegetable);
}

} // namespace content::ui
