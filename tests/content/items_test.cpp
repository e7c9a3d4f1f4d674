// Checks of the puzzle pictures against the level catalogues: parts tile the
// whole picture in every set, homes lie inside the item, start places and
// character placement keep to the board rules.

#include "catalogue/design_area.h"
#include "catalogue/level_catalogue.h"
#include "catalogue/level_resources.h"
#include "content/common/png.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

using zanthorel::DesignPoint;
using zanthorel::LevelEntry;

const std::filesystem::path kContent = ZANTHOREL_CONTENT_DIR;

// The pattern is printf-style and may hold at most two int conversions: "%d_%d.png" with 3 and 2
// gives "3_2.png". A pattern with a single number works too, as printf ignores the spare argument.
// Results longer than 127 characters are cut.
std::string name(const char* pattern, int a, int b = 0) {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, pattern, a, b);
    return buffer;
}

// Holds a view and a reference into the catalogues rather than copies, so the catalogue data must
// outlive it. The reference member also means that an object can be copied but not assigned.
struct Category {
    const char* label;
    zanthorel::Category category;
    std::span<const LevelEntry> levels;
    const zanthorel::LevelResources& names;
};

std::vector<Category> categories() {
    using zanthorel::Category::Fruit, zanthorel::Category::Vegetable;
    return {
        {"fruit", Fruit, zanthorel::categoryLevels(Fruit), zanthorel::levelResources(Fruit)},
        {"vegetable", Vegetable, zanthorel::categoryLevels(Vegetable), zanthorel::levelResources(Vegetable)}};
}

// Levels whose layout numbers were given with the game rather than chosen with the pictures.
bool givenLayout(const Category& c, int level) {
    // Being listed frees a level from the fruit and button rules and from the closer character and
    // hint limits, while tiling, homes and the screen rule still apply to it. The numbers are per
    // category: 14 is a given fruit level but an ordinary vegetable level.
    static const int fruits[] = {1, 14, 18, 61}, vegetables[] = {1, 17, 31};
    return c.category == zanthorel::Category::Fruit ? std::ranges::count(fruits, level) > 0
                                                    : std::ranges::count(vegetables, level) > 0;
}

struct PictureSet {
    // Both are patterns for name(): the whole takes the level number, the part takes the level
    // number and the part number, counted from 1.
    const char* whole;
    const char* part;
    bool partsMarkCuts = false; // the parts darken their cut edges, which the whole does not show
};

std::vector<PictureSet> pictureSets(const Category& c) {
    std::vector<PictureSet> sets = {{c.names.wholePicture, c.names.partPicture},
                                    {c.names.wholeShadow, c.names.partShadow, true}};
    // A category without hard pictures has a null pattern here and gives two sets instead of
    // three. Only the whole's pattern is tested, so the two hard patterns must be set together.
    if (c.names.hardWholePicture) sets.push_back({c.names.hardWholePicture, c.names.hardPartPicture});
    return sets;
}

// A missing or broken picture fails the test and gives an empty image, which the checks skip.
content::Image load(const std::string& file) {
    std::optional<content::Image> image = content::readPng(kContent / file);
    if (!image) {
        // ADD_FAILURE records the failure without leaving the test, so one run can name several
        // bad pictures. The ASSERT macros would not compile in a function that returns a value.
        ADD_FAILURE() << "missing or broken picture \"" << file << "\"";
        return {};
    }
    return *image;
}

bool loaded(const content::Image& image) {
    return image.width > 0;
}

// The whole picture is drawn centred on the design area.
constexpr double kCentreX = zanthorel::kDesignWidth / 2, kCentreY = zanthorel::kDesignHeight / 2;

struct Offset {
    int x, y;
};
// Top-left pixel of a sprite drawn centred at a design point on the whole picture.
Offset spriteOrigin(DesignPoint at, const content::Image& sprite, const content::Image& whole) {
    // One design unit is one picture pixel. The y term is flipped because design y grows upwards
    // and rows grow downwards. A 100 x 100 sprite placed 30 units above the centre of a 400 x 400
    // whole starts at column 0 + 200 - 50 = 150 and row -30 + 200 - 50 = 120.
    return {static_cast<int>(std::lround(at.x - kCentreX + whole.width / 2.0 - sprite.width / 2.0)),
            static_cast<int>(std::lround(kCentreY - at.y + whole.height / 2.0 - sprite.height / 2.0))};
}
// The pixel of the whole picture under a design point (y up); it may lie outside the picture.
Offset wholePixel(double x, double y, const content::Image& whole) {
    // Unlike a plain cast, floor keeps points just left of or above the picture outside it: -0.5
    // becomes -1 and fails the callers' bounds checks, where truncation would give pixel 0.
    return {static_cast<int>(std::floor(x - kCentreX + whole.width / 2.0)),
            static_cast<int>(std::floor(kCentreY - y + whole.height / 2.0))};
}

bool transparentBorder(const content::Image& image) {
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            // The border is two pixels deep on each side. In an image four pixels or less in width
            // or height, all pixels count as border.
            const bool border = x < 2 || y < 2 || x >= image.width - 2 || y >= image.height - 2;
            if (border && image.at(x, y)[3] != 0) return false;
        }
    return true;
}

// Composites the parts "over" each other at their homes, premultiplied, in floating point.
std::vector<double> composite(const content::Image& whole, const std::vector<content::Image>& parts,
                              const LevelEntry& level) {
    // Four doubles per pixel in the same order as whole.rgba, so the caller can compare the two
    // index by index. Zero is fully transparent, the neutral start for "over". Parts are drawn in
    // list order, and level.homes needs an entry for each of them.
    std::vector<double> out(whole.rgba.size(), 0.0);
    for (size_t i = 0; i < parts.size(); ++i) {
        const Offset o = spriteOrigin(level.homes[i], parts[i], whole);
        for (int y = 0; y < parts[i].height; ++y)
            for (int x = 0; x < parts[i].width; ++x) {
                const uint8_t* s = parts[i].at(x, y);
                // Skipping clear pixels before the bounds check lets a part's transparent margin
                // hang over the edge of the whole; only visible pixels count as reaching outside.
                if (s[3] == 0) continue;
                const int wx = o.x + x, wy = o.y + y;
                if (wx < 0 || wy < 0 || wx >= whole.width || wy >= whole.height) {
                    // One report per composite is enough, so the half-drawn result goes back at
                    // once. The caller still compares it, so further failures may follow from this
                    // one.
                    ADD_FAILURE() << "part " << i + 1 << " reaches outside the whole picture";
                    return out;
                }
                // The row is widened to size_t before multiplying, which keeps the index out of
                // int arithmetic. Pixel (3, 2) of a picture 200 wide starts at (2 * 200 + 3) * 4 =
                // 1612.
                double* d = &out[(static_cast<size_t>(wy) * whole.width + wx) * 4];
                // The result already holds colour times alpha, so only the source is multiplied by
                // a. Coverages do not simply add up: two parts that each half cover a pixel give
                // 0.5 + 0.5 * 0.5 = 0.75. Where the whole is solid that is about 64 steps of 255
                // short, which the tiling test rejects unless the set marks its cuts.
                const double a = s[3] / 255.0;
                for (int c = 0; c < 3; ++c)
                    d[c] = s[c] / 255.0 * a + d[c] * (1 - a);
                d[3] = a + d[3] * (1 - a);
            }
    }
    return out;
}

TEST(ItemPictures, PartsTileTheWholeInEverySet) {
    for (const Category& c : categories())
        for (const LevelEntry& level : c.levels)
            for (const PictureSet& set : pictureSets(c)) {
                SCOPED_TRACE(name(set.whole, level.number));
                const content::Image whole = load(name(set.whole, level.number));
                std::vector<content::Image> parts;
                for (int i = 1; i <= level.parts; ++i)
                    parts.push_back(load(name(set.part, level.number, i)));
                // All the parts are loaded before this check, so each missing one gets its own
                // report. Compositing a set with a gap would only add failures that hide the real
                // cause.
                if (!loaded(whole) || !std::ranges::all_of(parts, loaded)) continue;
                EXPECT_TRUE(transparentBorder(whole));
                for (const content::Image& part : parts)
                    EXPECT_TRUE(transparentBorder(part));
                const std::vector<double> sum = composite(whole, parts, level);
                int worst = 0, uncovered = 0, stray = 0, differing = 0, itemPixels = 0;
                for (size_t p = 0; p < whole.rgba.size(); p += 4) {
                    const double a = whole.rgba[p + 3] / 255.0;
                    int difference = 0;
                    for (int ch = 0; ch < 4; ++ch) {
                        // The whole stores plain colour while the composite is premultiplied, so
                        // colour is multiplied by alpha before comparing. Colour hidden under zero
                        // alpha thereby drops out and cannot cause a difference.
                        const double expected = ch == 3 ? a : whole.rgba[p + ch] / 255.0 * a;
                        difference =
                            std::max(difference,
                                     static_cast<int>(std::lround(std::abs(sum[p + ch] - expected) * 255)));
                    }
                    worst = std::max(worst, difference);
                    // Up to 2 steps of 255 are accepted as rounding, the same limit that the sets
                    // without cut marks must meet for their worst pixel.
                    differing += difference > 2;
                    itemPixels += a > 0;
                    // These two counts compare with exact zero instead of a tolerance: even the
                    // faintest pixel of the item needs some part on it, and even a faint part
                    // pixel beyond the item is a stray.
                    uncovered += a > 0 && sum[p + 3] == 0;
                    stray += a == 0 && sum[p + 3] > 0;
                }
                EXPECT_EQ(uncovered, 0) << "pixels of the item no part covers";
                EXPECT_EQ(stray, 0) << "part pixels outside the item";
                if (set.partsMarkCuts) {
                    // Only the thin cut lines differ, and they must be there to guide the child.
                    EXPECT_GT(differing, 0) << "the part shadows do not mark their cuts";
                    // This is integer division: an item of 8000 visible pixels may have at most
                    // 999 differing ones.
                    EXPECT_LT(differing, itemPixels / 8) << "more than the cut lines differ";
                } else {
                    EXPECT_LE(worst, 2) << "largest difference between the composited parts and the whole";
                }
            }
}

TEST(ItemPictures, EveryHomeLiesWellInsideTheItem) {
    for (const Category& c : categories())
        for (const LevelEntry& level : c.levels) {
            const content::Image whole = load(name(c.names.wholePicture, level.number));
            if (!loaded(whole)) continue;
            for (int i = 0; i < level.parts; ++i) {
                const auto [x, y] = wholePixel(level.homes[i].x, level.homes[i].y, whole);
                bool inside = true;
                // Walks a disc of radius 8 around the home, 64 being 8 squared: the offset (5, 6)
                // gives 61 and is tested, (6, 6) gives 72 and is not. The bounds tests stand
                // before at(), so && stops before a pixel outside the picture is read.
                for (int dy = -8; dy <= 8; ++dy)
                    for (int dx = -8; dx <= 8; ++dx)
                        if (dx * dx + dy * dy <= 64)
                            inside &= x + dx >= 0 && y + dy >= 0 && x + dx < whole.width &&
                                      y + dy < whole.height && whole.at(x + dx, y + dy)[3] == 255;
                EXPECT_TRUE(inside) << c.label << " " << level.number << " home " << i + 1;
            }
        }
}

// The screen in design units, y up, and the places the parts must keep clear of.
struct Rect {
    double x0, y0, x1, y1;
    // The upper bounds are excluded, so a point exactly on x1 or y1 is outside and rectangles that
    // share an edge never both contain it.
    bool contains(double x, double y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
};
constexpr Rect kScreen{0, 0, zanthorel::kDesignWidth, zanthorel::kDesignHeight};
// With y up, this is the top left corner and the settings panel the top right one. Both reach the
// edge of the screen, so their outer bounds follow kScreen.
constexpr Rect kHelpButton{0, 650, 110, kScreen.y1};
constexpr Rect kSettingsPanel{690, 550, kScreen.x1, kScreen.y1};

TEST(ItemPictures, StartPlacesKeepEveryPartOnScreenAndOffTheFruit) {
    for (const Category& c : categories())
        for (const LevelEntry& level : c.levels) {
            const content::Image whole = load(name(c.names.wholePicture, level.number));
            if (!loaded(whole)) continue;
            // Tells whether the item, drawn at the centre of the screen, shows at a design point.
            // Soft edge pixels count as well, since any alpha above zero is enough.
            auto wholeCovers = [&](double x, double y) {
                const auto [px, py] = wholePixel(x, y, whole);
                return px >= 0 && py >= 0 && px < whole.width && py < whole.height && whole.at(px, py)[3] > 0;
            };
            for (int i = 0; i < level.parts; ++i) {
                const content::Image part = load(name(c.names.partPicture, level.number, i + 1));
                if (!loaded(part)) continue;
                int offScreen = 0, onFruit = 0, onButtons = 0;
                const DesignPoint s = level.starts[i];
                for (int y = 0; y < part.height; ++y)
                    for (int x = 0; x < part.width; ++x) {
                        if (part.at(x, y)[3] == 0) continue;
                        // Works at pixel centres, hence the half. A part 100 wide that starts at x
                        // 200 has column 0 at 150.5 and column 99 at 249.5. Rows run downwards
                        // from the top edge, so they are subtracted.
                        const double dx = s.x - part.width / 2.0 + x + 0.5,
                                     dy = s.y + part.height / 2.0 - y - 0.5;
                        // Violations are added up over the part and checked once below, so a
                        // failure gives the number of bad pixels instead of one message for each.
                        offScreen += !kScreen.contains(dx, dy);
                        onFruit += wholeCovers(dx, dy);
                        onButtons += kHelpButton.contains(dx, dy) || kSettingsPanel.contains(dx, dy);
                    }
                // The given levels came with their start places, some under the settings panel or touching
                // the fruit; only the screen rule holds for them.
                const bool given = givenLayout(c, level.number);
                EXPECT_EQ(offScreen, 0) << c.label << " " << level.number << " part " << i + 1;
                if (!given) {
                    EXPECT_EQ(onFruit, 0) << c.label << " " << level.number << " part " << i + 1;
                    EXPECT_EQ(onButtons, 0) << c.label << " " << level.number << " part " << i + 1;
                }
            }
        }
}

TEST(ItemPictures, CharacterStandsWhereTheItemWasAndTheHintPointsAtIt) {
    for (const Category& c : categories())
        for (const LevelEntry& level : c.levels) {
            SCOPED_TRACE(std::string(c.label) + " " + std::to_string(level.number));
            // The character's feet stand low on the screen, below the item's middle.
            EXPECT_TRUE(kScreen.contains(level.character.x, level.character.y));
            EXPECT_LT(level.character.y, kCentreY);
            // The given levels came with their own character placement; the character is fitted to them.
            if (givenLayout(c, level.number)) continue;
            const content::Image whole = load(name(c.names.wholePicture, level.number));
            if (!loaded(whole)) continue;
            // The feet may stand less than 120 units below the picture's lower edge: with a whole
            // 300 high, y must be above kCentreY - 270.
            EXPECT_GT(level.character.y, kCentreY - whole.height / 2.0 - 120);
            EXPECT_LT(std::abs(level.character.x - kCentreX), whole.width / 2.0);
            // An ASSERT, because the hint is dereferenced next. It ends the test at the first
            // level without a hint, so later levels go unchecked until that one has it.
            ASSERT_TRUE(level.hint.has_value());
            const auto [px, py] = wholePixel(level.hint->x, level.hint->y, whole);
            ASSERT_TRUE(px >= 0 && py >= 0 && px < whole.width && py < whole.height);
            EXPECT_EQ(whole.at(px, py)[3], 255) << "the hint point lies off the item";
        }
}

// Hard mode shows only the whole shadow: wherever the item is solid, away from
// its outline, the shadow must be one flat colour, so no part's outline shows.
TEST(ItemPictures, WholeShadowIsAPlainSilhouette) {
    constexpr int kRim = 6; // the darker rim along the outline, with room for its anti-aliasing
    for (const Category& c : categories())
        for (const LevelEntry& level : c.levels) {
            const content::Image whole = load(name(c.names.wholePicture, level.number));
            const content::Image shadow = load(name(c.names.wholeShadow, level.number));
            if (!loaded(whole) || !loaded(shadow)) continue;
            // The loops below use one pair of coordinates for both pictures, so a difference in
            // size has to stop the test before any pixel is read.
            ASSERT_EQ(whole.width, shadow.width);
            ASSERT_EQ(whole.height, shadow.height);
            // Looks at a square of 13 x 13 pixels in the item picture, not in the shadow. Places
            // beyond the picture count as not solid, so pixels within 6 of its edge are never
            // taken as interior.
            auto solidAround = [&](int x, int y) {
                for (int dy = -kRim; dy <= kRim; ++dy)
                    for (int dx = -kRim; dx <= kRim; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= whole.width || ny >= whole.height ||
                            whole.at(nx, ny)[3] != 255)
                            return false;
                    }
                return true;
            };
            std::optional<std::array<uint8_t, 4>> body;
            int marked = 0, interior = 0;
            for (int y = 0; y < shadow.height; ++y)
                for (int x = 0; x < shadow.width; ++x) {
                    if (!solidAround(x, y)) continue;
                    const uint8_t* px = shadow.at(x, y);
                    const std::array<uint8_t, 4> colour{px[0], px[1], px[2], px[3]};
                    // The first interior pixel sets the reference, so no particular colour is
                    // demanded. If it happened to lie on a line, the plain pixels would differ
                    // from it and the test would still fail.
                    if (!body) body = colour;
                    marked += colour != *body;
                    ++interior;
                }
            // Without this check an item too thin to hold one solid 13 x 13 square would pass with
            // nothing compared.
            EXPECT_GT(interior, 0) << c.label << " " << level.number;
            EXPECT_EQ(marked, 0) << c.label << " " << level.number << ": the whole shadow shows lines inside";
        }
}

TEST(ItemPictures, HardModePicturesAreLightAndNeutral) {
    // Unlike pictureSets(), this does not test the pattern for null, so it relies on the fruit
    // category having hard pictures.
    const char* hardPicture = zanthorel::levelResources(zanthorel::Category::Fruit).hardWholePicture;
    for (const LevelEntry& level : zanthorel::fruitLevels()) {
        const content::Image hard = load(name(hardPicture, level.number));
        if (!loaded(hard)) continue;
        double sum = 0;
        int count = 0, tinted = 0, darkest = 255, lightest = 0;
        for (size_t p = 0; p < hard.rgba.size(); p += 4) {
            // Only solid pixels are measured: soft edges and the clear surround would distort the
            // average and the extremes.
            if (hard.rgba[p + 3] != 255) continue;
            tinted += hard.rgba[p] != hard.rgba[p + 1] || hard.rgba[p + 1] != hard.rgba[p + 2];
            // Red alone can stand for brightness because the tint check demands that all three
            // channels are equal.
            sum += hard.rgba[p];
            // The limits start the wrong way round, at 255 and 0, so the first solid pixel sets
            // both. A picture without one leaves them there, and the contrast of -255 fails below.
            darkest = std::min<int>(darkest, hard.rgba[p]);
            lightest = std::max<int>(lightest, hard.rgba[p]);
            ++count;
        }
        EXPECT_EQ(tinted, 0) << "level " << level.number << ": grey only, the game's tint gives the colour";
        EXPECT_GT(sum / count, 150) << "level " << level.number << ": light enough for the tint to show";
        EXPECT_GT(lightest - darkest, 120)
            << "level " << level.number << ": outline and features still visible";
    }
}

} // namespace
