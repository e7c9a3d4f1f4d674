// The item painter: every described item paints inside the box it is given,
// filling it, and malformed descriptions are refused with the item named.

#include "catalogue/level_catalogue.h"
#include "content/common/canvas.h"
#include "content/common/png.h"
#include "content/items/item_description.h"
#include "content/items/item_painter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

using content::Category;

struct Coverage {
    int inside = 0, outside = 0;
    // The minimums start beyond the 200 pixel canvas and the maximums below it, so the first
    // painted pixel sets all four. If nothing is painted the width comes out as -1 - 1000 + 1 =
    // -1000, which never counts as filling.
    int x0 = 1000, y0 = 1000, x1 = -1, y1 = -1; // bounds of the painted pixels
    // One direction is enough, 94 of 100 pixels across or 56 of 60 down, since a long thin item
    // cannot fill both without being stretched.
    bool fillsWidthOrHeight() const { return x1 - x0 + 1 >= 94 || y1 - y0 + 1 >= 56; }
};

// Paints into a 100 x 60 box centred on a 200 x 200 canvas.
Coverage paintIntoBox(Category category, int level) {
    content::Canvas canvas(200, 200);
    content::paintItem(canvas.cr(), category, level, 100, 100, 100, 60);
    const content::Image image = content::imageFromSurface(canvas.surface(), 0);
    Coverage c;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            // Any alpha above zero counts, so faint edge pixels add to the counts and the bounds.
            if (image.at(x, y)[3] == 0) continue;
            const bool inBox = x >= 50 && x < 150 && y >= 70 && y < 130;
            (inBox ? c.inside : c.outside)++;
            // The bounds take in pixels outside the box as well; only the two counters tell them
            // apart.
            c.x0 = std::min(c.x0, x);
            c.y0 = std::min(c.y0, y);
            c.x1 = std::max(c.x1, x);
            c.y1 = std::max(c.y1, y);
        }
    return c;
}

TEST(ItemPainter, EveryItemFitsTheBoxItIsGiven) {
    struct Case {
        Category category;
        std::span<const zanthorel::LevelEntry> levels;
    };
    for (const Case& c : {Case{Category::Fruit, zanthorel::fruitLevels()},
                          Case{Category::Vegetable, zanthorel::vegetableLevels()}})
        for (const auto& level : c.levels) {
            const content::ItemDescription* item = content::findItem(c.category, level.number);
            ASSERT_NE(item, nullptr) << level.name;
            // Ties each description to its catalogue entry, so a description filed under the wrong
            // number is caught even if it paints well.
            EXPECT_EQ(item->name, level.name);
            const Coverage coverage = paintIntoBox(c.category, level.number);
            // Anti-aliased edges may touch the pixel just outside the box.
            EXPECT_LE(coverage.outside, 20) << level.name;
            EXPECT_TRUE(coverage.fillsWidthOrHeight()) << level.name << " does not fill its box";
        }
}

TEST(ItemPainter, UnknownLevelsPaintNothing) {
    // 62 is the first number past the 61 fruits. Such a level must leave the canvas empty without
    // throwing.
    for (int level : {0, 62, -3}) {
        const Coverage coverage = paintIntoBox(Category::Fruit, level);
        EXPECT_EQ(coverage.inside + coverage.outside, 0);
    }
}

TEST(ItemPainter, OutlineCoversWhatIsPainted) {
    // The silhouette from itemOutlinePath must hold every painted pixel (within the outline stroke).
    content::Canvas painted(240, 240), outline(240, 240);
    // Level, centre and size must be the same in both calls, as the two images are compared pixel
    // by pixel.
    content::paintItem(painted.cr(), Category::Fruit, 41, 120, 120, 200, 200);
    content::itemOutlinePath(outline.cr(), Category::Fruit, 41, 120, 120, 200, 200);
    // With the winding rule, overlapping shapes drawn in the same direction merge into one
    // silhouette; the even-odd rule would leave holes where they overlap.
    cairo_set_fill_rule(outline.cr(), CAIRO_FILL_RULE_WINDING);
    cairo_set_line_width(outline.cr(), 4);
    // Keeps the path for the stroke below, which adds 2 pixels on each side of the edge. A plain
    // cairo_fill would clear it and the stroke would draw nothing.
    cairo_fill_preserve(outline.cr());
    cairo_stroke(outline.cr());
    const content::Image a = content::imageFromSurface(painted.surface(), 0);
    const content::Image b = content::imageFromSurface(outline.surface(), 0);
    int stray = 0, painted_ = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            painted_ += a.at(x, y)[3] > 0;
            // Only pixels with alpha above 64 can be stray, so faint anti-aliased edges just past
            // the outline are let through.
            stray += a.at(x, y)[3] > 64 && b.at(x, y)[3] == 0;
        }
    // Without this an empty painting would pass, having no pixel that could stray.
    EXPECT_GT(painted_, 5000);
    EXPECT_EQ(stray, 0);
}

TEST(ItemDescriptions, MalformedEntriesAreRefusedNamingTheItem) {
    // Only leaf is defined, which makes the use of petal below a reference to an unknown template.
    const nlohmann::json templates = {{"leaf", {{"colour", "#00ff00"}}}};
    const char* broken[] = {
        R"({"level": 3, "name": "Odd", "elements": [{"patterns": [{"type": "sparkles"}]}]})",
        R"({"level": 3, "name": "Odd", "elements": [{"use": "petal"}]})",
        R"({"level": 3, "name": "Odd", "elements": [{"cluster": {"member": {}}}]})",
        R"({"level": 3, "name": "Odd", "elements": [{"profile": []}]})",
        R"({"level": 3, "name": "Odd", "elements": [{"size": [1, 2, 3]}]})",
    };
    for (const char* text : broken) {
        try {
            content::parseItem(nlohmann::json::parse(text), templates);
            // Reached only when parseItem returns without throwing, which is the failure here.
            ADD_FAILURE() << "accepted " << text;
        } catch (const std::runtime_error& error) {
            // Only runtime_error is caught. The JSON library's own exceptions are not of that
            // type, so parseItem has to turn them into one that carries the level and the name.
            EXPECT_NE(std::string(error.what()).find("item 3 (Odd)"), std::string::npos) << error.what();
        }
    }
}

TEST(ItemDescriptions, TemplatesAreOverriddenByTheElement) {
    const nlohmann::json templates = {
        {"leaf", {{"colour", "#00ff00"}, {"gloss", 0.1}, {"size", {0.2, 0.4}}}}};
    const content::ItemDescription item =
        content::parseItem(nlohmann::json::parse(R"({"level": 1, "name": "Leafy", "size": [100, 50],
            "elements": [{"use": "leaf", "gloss": 0.9}, {"cluster": {"member": {"use": "leaf"}, "rows": [2, 1]}}]})"),
                           templates);
    ASSERT_EQ(item.elements.size(), 2u);
    // The element's own gloss of 0.9 wins over the template's 0.1, while colour and size, which it
    // does not give, come from the template.
    EXPECT_DOUBLE_EQ(item.elements[0].gloss, 0.9);
    EXPECT_DOUBLE_EQ(item.elements[0].colour.g, 1.0);
    EXPECT_DOUBLE_EQ(item.elements[0].w, 0.2);
    // Rows of 2 and 1 make 2 + 1 = 3 members.
    ASSERT_EQ(item.elements[1].members.size(), 3u);
    // A member's use is resolved like an element's. The 0.1 also shows that the first element's
    // 0.9 did not change the shared template.
    EXPECT_DOUBLE_EQ(item.elements[1].members[2].gloss, 0.1);
    EXPECT_DOUBLE_EQ(item.width, 100);
}

} // namespace
